// The reader under random and mutated files: it must refuse or accept every one
// without a fault (the sanitized build runs this too), and an accepted scene
// must then be shown by the real program without one.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/init_state.h"
#include "harness/session_runner.h"
#include "scenes/scene.h"
#include "text_mutation.h"

#ifndef SCENE_FUZZ_FILES
// A build may define its own count; the floor on accepted files at the end scales with it.
#define SCENE_FUZZ_FILES 20000
#endif
#ifndef SCENE_FUZZ_APPLIED
// Accepted files beyond this number are still read and counted, but no longer shown.
#define SCENE_FUZZ_APPLIED 100
#endif

namespace {

// Pieces a mutation puts in: the file's own syntax and values at the edges.
const char* const PIECES[] = {"=",
                              "\n",
                              "#",
                              "[",
                              "]",
                              " ",
                              "-",
                              "1e308",
                              "-0",
                              "nan",
                              "inf",
                              "0x1p3",
                              "99999999999",
                              "4.0000001",
                              "1e-320",
                              "\r",
                              "\t",
                              "\xEF\xBB\xBF",
                              "KELPRA scene 1\n",
                              "clocks =",
                              "speed_s1 = 4.99999",
                              "doppler_fwd_s1 = 1e-9",
                              "compression_node = 99",
                              "graphics_mode = 0",
                              "third_system_on = 1",
                              "amp_x_line[6][23] = 4",
                              "help_offset = 97"};

// The generator is passed by reference, so each call moves the one seeded sequence on and a
// failing file turns up again at the same index.
std::string mutate(std::string text, std::mt19937& random) {
    return mutate_text(std::move(text), PIECES, random);
}

}  // namespace

TEST(SceneReaderFuzz, RandomAndMutatedFilesAreRefusedOrShownWithoutAFault) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    // The second seed gives mutations an editor wave, several clocks and a visible S2 to damage.
    // It keeps the reader's whole-file rules, such as a visible S2 needing the third system and an
    // editor wave needing samples, so that lightly changed copies can still be accepted.
    SimulationState busy = scene_start_values();
    busy.motion.third_system_on = busy.s2.visible = true;
    busy.clocks.count = 5;
    busy.profiles.built_slot_flags[3] = 1;
    busy.profiles.built_samples[3] = {0.0, 1.5, -2.0, 0.25, 0.0};
    busy.profiles.built_profile_period[3] = 0.16;
    busy.profiles.built_partner_index[3] = ZERO_PROFILE_SLOT;
    const std::string seeds[] = {write_scene(scene_start_values(), scene_start_values()),
                                 write_scene(busy, scene_start_values())};
    std::mt19937 random(3131);
    int accepted = 0, applied = 0;
    for (int i = 0; i < SCENE_FUZZ_FILES; ++i) {
        std::string text;
        // Of every ten files, one is raw bytes, 0 to 599 long. The raw ones fall on even indexes,
        // so the start seed gets the other four even ones and the busy seed the five odd ones.
        if (i % 10 == 0) {
            text.resize(random() % 600);
            for (char& c : text) c = static_cast<char>(random());
        } else {
            text = mutate(seeds[i % 2], random);
        }
        Scene scene;
        SceneError error;
        if (!read_scene(text, scene_start_values(), scene, error)) {
            ASSERT_FALSE(error.reason.empty());
            continue;
        }
        ++accepted;
        if (applied >= SCENE_FUZZ_APPLIED) continue;
        ++applied;
        // The program is not reset between scenes, so each one is applied over whatever the last
        // one left. This also exercises changes from one unusual state to another.
        ASSERT_TRUE(apply_scene(run.state(), scene));
        run.passes(2);
        ASSERT_FALSE(run.ended());
    }
    std::printf("scene fuzz: %d files, %d accepted, %d shown\n", SCENE_FUZZ_FILES, accepted, applied);
    // With 20000 files more than 200 must be accepted. Without this floor, a reader that refused
    // everything would pass the loop and no scene would ever be shown.
    EXPECT_GT(accepted, SCENE_FUZZ_FILES / 100);
}
