// Recordings of the real program on the headless platform, read back with
// giflib's reader: every frame is the picture the program presented in the pass
// it was taken from, palette exact; the delays follow the virtual clock; a
// palette change, a mode change (a second file), the exit prompt, a failed write
// (no file left), the window title, and the same script giving the same file.
#include "capture/recording.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "capture/recording_file.h"
#include "gfx/grx.h"
#include "harness/session_runner.h"
#include "recording_support.h"
#include "scoped_env.h"
#include "state/key_codes.h"

using recording_test::read_gif;
using recording_test::ReadGif;
using recording_test::same_palette;

namespace {

// A picture the recorder took, as the headless window showed it.
struct Taken {
    std::vector<uint8_t> picture;
    std::array<platform::Rgb, 256> palette{};
    int w = 0, h = 0;
    int64_t time_us = 0;
};

bool same_picture(const Taken& a, const Taken& b) {
    return a.w == b.w && a.h == b.h && a.picture == b.picture && same_palette(a.palette, b.palette.data());
}

struct Session {
    std::vector<Taken> taken;
    int64_t stop_us = 0;
    std::string stop_error;
};

// Passes one at a time; after each, the picture it presented if the recorder took it.
Session record_passes(SessionRunner& run, const std::string& path, int passes,
                      const std::function<void(SessionRunner&, int)>& during) {
    Session out;
    std::ostringstream ignored;
    std::string error;
    EXPECT_TRUE(run.run_command("record " + path, ignored, error)) << error;
    for (int i = 0; i < passes; ++i) {
        const int before = recording_frames_taken();
        if (during) during(run, i);
        run.passes(1);
        if (recording_frames_taken() == before) continue;
        EXPECT_EQ(recording_frames_taken(), before + 1) << "one picture a pass at most";
        Taken t;
        t.picture = run.headless().picture();
        t.w = run.headless().picture_width();
        t.h = run.headless().picture_height();
        t.palette = run.headless().palette();
        t.time_us = run.headless().clock_us();  // a pass presents after its own waits, just before it ends
        out.taken.push_back(std::move(t));
    }
    out.stop_us = run.headless().clock_us();
    run.run_command("stop", ignored, out.stop_error);
    return out;
}

// One file against the pictures taken for it: the same pictures in the same
// order (an unchanged picture only makes the one before it last longer), each
// frame starting at the centisecond its picture was taken, the last lasting to end_us.
void expect_file_shows(const std::string& path, const std::vector<Taken>& taken, int64_t end_us) {
    SCOPED_TRACE(path);
    ASSERT_FALSE(taken.empty());
    const ReadGif gif = read_gif(path);
    ASSERT_EQ(gif.error, "");
    EXPECT_TRUE(gif.loops_forever);
    EXPECT_EQ(gif.w, taken.front().w);
    EXPECT_EQ(gif.h, taken.front().h);
    std::vector<const Taken*> distinct;
    for (const Taken& t : taken)
        if (distinct.empty() || !same_picture(*distinct.back(), t)) distinct.push_back(&t);
    ASSERT_EQ(gif.frames.size(), distinct.size());
    const int64_t t0 = taken.front().time_us;
    int64_t start_cs = 0;
    for (size_t i = 0; i < distinct.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(gif.frames[i].picture, distinct[i]->picture);
        EXPECT_TRUE(same_palette(gif.frames[i].palette, distinct[i]->palette.data()));
        EXPECT_EQ(start_cs, (distinct[i]->time_us - t0 + 5000) / 10000);
        if (i + 1 < distinct.size()) {
            EXPECT_GE(gif.frames[i].delay_cs, 2) << "pictures at most every 20 ms";
        }
        start_cs += gif.frames[i].delay_cs;
    }
    // The delays add up to the recorded time within half a centisecond.
    EXPECT_LE(std::abs(start_cs * 10000 - (end_us - t0)), 5000);
}

struct RecordCase {
    const char* what;
    std::vector<int> keys_before;
    int passes;
    std::function<void(SessionRunner&, int)> during;
    int files;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.what; }

void press(SessionRunner& run, int key) {
    run.headless().push_key(key);
    run.drain();
}

// A new colour in a free cell of the palette, drawn in the panel's corner.
void change_palette(SessionRunner&, int pass) {
    if (pass != 40) return;
    const GrColor c = GrAllocColor(1, 2, 3);
    GrSetContext(nullptr);
    GrFilledBox(GrMaxX() - 5, GrMaxY() - 5, GrMaxX(), GrMaxY(), c);
}

class Recording : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Recording, FramesAreThePicturesOfTheirPasses) {
    const RecordCase& c = GetParam();
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    // Past the introduction, whose scripted keys would replace ours.
    press(run, KEY_SPACE);
    run.passes(400);
    for (int key : c.keys_before) press(run, key);
    run.passes(10);
    const std::string path = tmp.path() + "/r.gif";
    const Session s = record_passes(run, path, c.passes, c.during);
    ASSERT_EQ(s.stop_error, "");
    // Split where the picture's size changes: one file per size.
    std::vector<std::vector<Taken>> files(1);
    for (const Taken& t : s.taken) {
        if (!files.back().empty() && (t.w != files.back().back().w || t.h != files.back().back().h))
            files.emplace_back();
        files.back().push_back(t);
    }
    ASSERT_EQ(static_cast<int>(files.size()), c.files);
    for (size_t f = 0; f < files.size(); ++f) {
        const int64_t end = f + 1 < files.size() ? files[f + 1].front().time_us : s.stop_us;
        expect_file_shows(scripted_recording_path(path, static_cast<int>(f) + 1), files[f], end);
    }
    EXPECT_EQ(tmp.files().size(), files.size()) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, Recording,
    ::testing::Values(RecordCase{"line show, S1 moving", {KEY_UP, KEY_UP, KEY_UP}, 90, nullptr, 1},
                      RecordCase{"frozen: one frame that lasts", {'p'}, 40, nullptr, 1},
                      RecordCase{"space show 4/7 at 1024 x 768, S2 shown",
                                 {KEY_F4, KEY_F4, KEY_F4, 'T', KEY_UP, 'V'},
                                 60,
                                 nullptr,
                                 1},
                      RecordCase{"a palette change", {}, 80, change_palette, 1},
                      RecordCase{"a mode change: a second file",
                                 {},
                                 80,
                                 [](SessionRunner& run, int pass) {
                                     if (pass == 35) run.headless().push_key(KEY_F3);
                                 },
                                 2}),
    [](const ::testing::TestParamInfo<RecordCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// The same script writes the same bytes.
TEST(RecordingScript, SameScriptSameFile) {
    TempFolder tmp;
    std::string bytes[2];
    for (int i = 0; i < 2; ++i) {
        const std::string path = tmp.path() + "/s" + std::to_string(i) + ".gif";
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        std::istringstream script("key SPACE\nframes 20\nrecord " + path +
                                  "\nwait 1500\nkey Up x3\nkey K\nwait 1000\nstop\n");
        std::ostringstream out, err;
        ASSERT_TRUE(run.run_script(script, out, err)) << err.str();
        std::ifstream file(path, std::ios::binary);
        bytes[i].assign(std::istreambuf_iterator<char>(file), {});
    }
    EXPECT_GT(bytes[0].size(), 1000u);
    EXPECT_EQ(bytes[0], bytes[1]);
}

TEST(RecordingScript, TitleSaysRecordingAndThenWhereItWent) {
    TempFolder tmp;
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    const std::string path = tmp.path() + "/t.gif";
    // Frozen (p), so that a minute of pictures costs little: unchanged ones add nothing.
    std::istringstream script("key SPACE\nframes 400\nkey p\nrecord " + path +
                              "\ntitle\nwait 2500\ntitle\nwait 61000\ntitle\nstop\ntitle\n");
    std::ostringstream out, err;
    ASSERT_TRUE(run.run_script(script, out, err)) << err.str();
    std::istringstream lines(out.str());
    std::vector<std::string> titles;
    for (std::string l; std::getline(lines, l);) titles.push_back(l);
    ASSERT_EQ(titles.size(), 4u) << out.str();
    const std::string own = titles[0].substr(0, titles[0].find(" — "));
    EXPECT_EQ(titles[0], own + " — enregistrement 0:00");
    EXPECT_EQ(titles[1], own + " — enregistrement 0:02");
    EXPECT_EQ(titles[2], own + " — enregistrement 1:03");
    EXPECT_EQ(titles[3], own + " — animation enregistrée : " + path);
}

// A failed write leaves no file, and stop says why: a folder that is not there,
// and a disk that fills up in the middle (a file size limit, in a child process
// so that the limit stays there).
TEST(RecordingScript, AFailedWriteLeavesNoFile) {
    struct Case {
        const char* what;
        bool missing_folder;
        long size_limit;
        const char* reason;
    };
    const Case cases[] = {
        {"the folder is not there", true, 0, "No such file or directory"},
        {"the disk fills up after the first frames", false, 120000, "File too large"},
        {"the disk takes not even the header", false, 100, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const std::string folder = c.missing_folder ? tmp.path() + "/gone" : tmp.path();
        const std::string script_text =
            "key SPACE\nframes 20\nrecord " + folder + "/f.gif\nkey Up x3\nwait 3000\nstop\ntitle\n";
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            if (c.size_limit > 0) {
                ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
                const rlimit limit{static_cast<rlim_t>(c.size_limit), static_cast<rlim_t>(c.size_limit)};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::string report;
            {
                SessionRunner run;
                std::istringstream script(script_text);
                std::ostringstream out, err;
                const bool ran = run.ok() && run.run_script(script, out, err);
                report = (ran ? "ran\n" : "failed\n") + err.str() + run.headless().title() + "\n";
            }
            const ssize_t written = ::write(fds[1], report.data(), report.size());
            ::close(fds[1]);
            ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
        }
        ::close(fds[1]);
        std::string report;
        char buffer[512];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            report.append(buffer, static_cast<size_t>(n));
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
        EXPECT_TRUE(report.starts_with("failed\nline 6: ")) << report;
        EXPECT_NE(report.find(c.reason), std::string::npos) << report;
        EXPECT_NE(report.find("animation non enregistrée dans"), std::string::npos) << report;
        EXPECT_EQ(report.find("aucune image"), std::string::npos) << "a failed write, not no picture";
        EXPECT_TRUE(tmp.files().empty()) << tmp.files().front();
    }
}

// F9 in the running program: into the pictures folder under the screenshots'
// name with ".gif"; taken inside the exit prompt too, which then still waits for its answer.
TEST(RecordingKey, StartsAndStopsInTheMainLoopAndInThePrompt) {
    TempFolder tmp;
    const std::string pictures = tmp.path() + "/shots";
    std::filesystem::create_directories(pictures);
    std::ofstream(tmp.path() + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << pictures << "\"\n";
    ScopedEnv config("XDG_CONFIG_HOME", tmp.path().c_str());

    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    press(run, KEY_SPACE);
    run.passes(400);
    const std::time_t start = static_cast<std::time_t>(run.headless().wall_seconds());
    press(run, platform::KEY_RECORD);
    EXPECT_TRUE(recording_active());
    run.passes(60);
    // The prompt: F9 ends the recording, and 'n' (not F9) answers it.
    std::vector<uint8_t> prompt_picture;
    int fed = 0;
    run.set_modal_feeder([&] {
        if (fed == 0) prompt_picture = run.headless().picture();
        if (++fed == 10) run.headless().push_key(platform::KEY_RECORD);
        if (fed == 20) run.headless().push_key('n');
    });
    press(run, KEY_ESC);
    run.passes(2);
    EXPECT_FALSE(run.ended());
    EXPECT_FALSE(recording_active());
    EXPECT_EQ(run.state().loop.exit_requested, 0);
    std::string error;
    EXPECT_TRUE(finish_recording(error)) << error;

    std::tm local{};
    localtime_r(&start, &local);
    const std::vector<std::string> names = TempFolder::files_in(pictures);
    ASSERT_EQ(names.size(), 1u);
    // The name of the second the first picture was taken: the key's second or the next.
    std::tm next_second = local;
    ++next_second.tm_sec;
    std::mktime(&next_second);
    EXPECT_TRUE(names[0] == recording_file_name(local, 1) || names[0] == recording_file_name(next_second, 1))
        << names[0];
    const ReadGif gif = read_gif(pictures + "/" + names[0]);
    ASSERT_EQ(gif.error, "");
    ASSERT_GE(gif.frames.size(), 2u);
    ASSERT_FALSE(prompt_picture.empty());
    EXPECT_EQ(gif.frames.back().picture, prompt_picture) << "the prompt is in the recording";
}

TEST(RecordingNames, ScriptedFilesAndNotices) {
    struct PathCase {
        const char* path;
        int n;
        const char* want;
    };
    const PathCase paths[] = {
        {"a.gif", 1, "a.gif"},
        {"a.gif", 2, "a-2.gif"},
        {"/t/x.y/a.gif", 3, "/t/x.y/a-3.gif"},
        {"/t/x.y/a", 2, "/t/x.y/a-2"},
        {"/t/.hidden", 2, "/t/.hidden-2"},
        {".gif", 2, ".gif-2"},  // a hidden name, as "./.gif" is
        {"./.gif", 2, "./.gif-2"},
    };
    for (const PathCase& c : paths) EXPECT_EQ(scripted_recording_path(c.path, c.n), c.want) << c.path;
    struct TimeCase {
        int64_t us;
        const char* want;
    };
    const TimeCase times[] = {{0, "enregistrement 0:00"},
                              {999999, "enregistrement 0:00"},
                              {12000000, "enregistrement 0:12"},
                              {119999999, "enregistrement 1:59"}};
    for (const TimeCase& c : times) EXPECT_EQ(recording_title_notice(c.us), c.want) << c.us;
}

}  // namespace

namespace {

struct ScriptRun {
    bool ran = false;
    std::string err;
};

ScriptRun run_script_text(const std::string& text) {
    SessionRunner run;
    EXPECT_TRUE(run.ok()) << run.start_error();
    std::istringstream script(text);
    std::ostringstream out, err;
    ScriptRun result;
    result.ran = run.run_script(script, out, err);
    result.err = err.str();
    return result;
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// The run's status says what became of the recording: nothing shown before
// stop, a failure never stopped, a target that is not ours to replace; record
// and stop work while a prompt waits. TMP stands for the test's folder.
TEST(RecordingScript, StatusSaysWhatBecameOfTheRecording) {
    struct Case {
        const char* what;
        const char* script;
        bool ran;
        const char* said;  // in the error output ("" when it ran)
        const char* kept;  // the file made, or the node left as it was; nullptr for none
    };
    const Case cases[] = {
        {"stopped before any picture", "record TMP/f.gif\nstop\n", false,
         "line 2: TMP/f.gif: no picture was shown while recording", nullptr},
        {"failed and never stopped", "key SPACE\nrecord TMP/gone/f.gif\nframes 5\n", false,
         "end of script: TMP/gone/: No such file or directory", nullptr},
        {"into a named pipe", "key SPACE\nrecord TMP/pipe\nframes 5\nstop\n", false,
         "line 4: TMP/pipe: a named pipe, not a regular file", "pipe"},
        {"into a symlink", "key SPACE\nrecord TMP/link\nframes 5\nstop\n", false,
         "line 4: TMP/link: a symbolic link, not a regular file", "link"},
        {"stopped inside the exit prompt",
         "key SPACE\nframes 20\nrecord TMP/f.gif\nframes 5\nkey ESC\nframes 5\nstop\nkey n\n", true, "",
         "f.gif"},
        {"started inside the exit prompt",
         "key SPACE\nframes 20\nkey ESC\nrecord TMP/f.gif\nframes 5\nkey n\nframes 5\nstop\n", true, "",
         "f.gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0644), 0);
        ASSERT_EQ(::symlink("/dev/null", (tmp / "link").c_str()), 0);
        const ScriptRun r = run_script_text(replace_all(c.script, "TMP", tmp.path()));
        EXPECT_EQ(r.ran, c.ran) << r.err;
        const std::string said = replace_all(c.said, "TMP", tmp.path());
        if (said.empty()) {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
        }
        std::vector<std::string> names = tmp.files();
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = {"link", "pipe"};
        if (c.kept && std::string(c.kept) == "f.gif") expected = {"f.gif", "link", "pipe"};
        EXPECT_EQ(names, expected);
        EXPECT_TRUE(std::filesystem::is_fifo(tmp / "pipe"));
        EXPECT_TRUE(std::filesystem::is_symlink(tmp / "link"));
    }
}

// A recording's file and a screenshot's follow the umask alike.
TEST(RecordingScript, FilesFollowTheUmaskAsPicturesDo) {
    for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(002)}) {
        SCOPED_TRACE(mask);
        TempFolder tmp;
        const mode_t before = ::umask(mask);
        const ScriptRun r = run_script_text("key SPACE\nrecord " + (tmp / "r.gif") +
                                            "\nframes 5\nstop\nshot " + (tmp / "s.png") + "\n");
        ::umask(before);
        ASSERT_TRUE(r.ran) << r.err;
        for (const char* name : {"r.gif", "s.png"}) {
            struct stat st {};
            ASSERT_EQ(::stat((tmp / name).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << name;
        }
    }
}

// With no pictures folder a recording goes nowhere, never into the current folder.
TEST(RecordingFile, NoFolderIsNoRecordingNotTheCurrentFolder) {
    TempFolder tmp;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    RecordingTarget target;  // no folder, no path
    RecordingFile file = open_recording_file(target);
    std::filesystem::current_path(before);
    EXPECT_LT(file.fd(), 0);
    EXPECT_EQ(file.error_number, ENXIO);
    EXPECT_EQ(file.error, NO_PICTURES_FOLDER);
    EXPECT_TRUE(tmp.files().empty()) << tmp.files().front();
    RecordingOutcome out;
    out.error_number = ENXIO;
    EXPECT_EQ(recording_outcome_notice(out, ""), "animation non enregistrée : aucun dossier pour les images");
}

namespace {

// A pictures folder of the test's own for F9.
struct PicturesFolder {
    TempFolder tmp;
    std::string path = tmp.path() + "/shots";
    ScopedEnv config{"XDG_CONFIG_HOME", tmp.path().c_str()};
    PicturesFolder() {
        std::filesystem::create_directories(path);
        std::ofstream(tmp.path() + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << path << "\"\n";
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n = TempFolder::files_in(path);
        std::sort(n.begin(), n.end());
        return n;
    }
};

std::string file_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

// F9 in the script tool waits for the encoder as record does: the same script
// gives the same file, and no picture is dropped; the last frame lasts as long
// as it was on screen (until the next picture), never 0 cs.
TEST(RecordingKey, InTheScriptToolSameFileEveryTimeAndAWholeLastFrame) {
    PicturesFolder pictures;
    for (int i = 0; i < 2; ++i) {
        const ScriptRun r = run_script_text("key SPACE\nframes 20\nkey F9\nwait 3000\nkey F9\nframes 2\n");
        ASSERT_TRUE(r.ran) << r.err;
    }
    const std::vector<std::string> names = pictures.names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(file_bytes(pictures.path + "/" + names[0]), file_bytes(pictures.path + "/" + names[1]));
    const ReadGif gif = read_gif(pictures.path + "/" + names[0]);
    ASSERT_EQ(gif.error, "");
    ASSERT_GE(gif.frames.size(), 2u);
    EXPECT_GE(gif.frames.back().delay_cs, 1);
    int total_cs = 0;
    for (const auto& f : gif.frames) total_cs += f.delay_cs;
    EXPECT_GE(total_cs, 295) << "three seconds, the last frame included";
}

// The two-minute cap holds while nobody sees the window: the file ends at two
// minutes, and the F9 pressed once the window is seen again (to stop it)
// starts no new recording.
TEST(RecordingKey, CapHoldsWhileTheWindowIsHidden) {
    PicturesFolder pictures;
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    std::ostringstream out;
    std::string error;
    ASSERT_TRUE(run.run_command("key SPACE", out, error)) << error;
    ASSERT_TRUE(run.run_command("key F9", out, error)) << error;
    ASSERT_TRUE(run.run_command("wait 1000", out, error)) << error;
    run.headless().set_picture_visible(false);
    ASSERT_TRUE(run.run_command("wait 130000", out, error)) << error;
    EXPECT_FALSE(recording_active()) << "ended by the cap while hidden";
    run.headless().set_picture_visible(true);
    ASSERT_TRUE(run.run_command("frames 2", out, error)) << error;
    ASSERT_TRUE(run.run_command("key F9", out, error)) << error;
    EXPECT_FALSE(recording_active()) << "the F9 meant to stop starts nothing";
    ASSERT_TRUE(finish_recording(error)) << error;
    const std::vector<std::string> names = pictures.names();
    ASSERT_EQ(names.size(), 1u);
    const ReadGif gif = read_gif(pictures.path + "/" + names[0]);
    ASSERT_EQ(gif.error, "");
    int total_cs = 0;
    for (const auto& f : gif.frames) total_cs += f.delay_cs;
    EXPECT_LE(total_cs, 12000);
    EXPECT_GE(total_cs, 11900);
}
