/*
 * Keeps a fixed table of paths that a signal handler unlinks before the program ends. A
 * TemporaryNote claims a slot by moving it from FREE to FILLING, copies the path in and publishes
 * it as NOTED; forget() makes it FREE again. The handler takes no lock and acts on NOTED slots
 * only, so a half-copied path is never used.
 */
#include "files/temporary_files.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <utility>

namespace files {

namespace {

// Far more than the files written at one time (a recording, a picture).
constexpr int SLOTS = 16;
enum : int { FREE, FILLING, NOTED };

struct Slot {
    std::atomic<int> state{FREE};
    char path[PATH_MAX] = {};
};
Slot slots[SLOTS];
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

constexpr int CLEANUP_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP, SIGPIPE};

// Async-signal-safe: unlink, sigaction and raise only.
void remove_and_end(int signal_number) {
    for (Slot& slot : slots)
        if (slot.state.load(std::memory_order_acquire) == NOTED) ::unlink(slot.path);
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(signal_number, &plain, nullptr);
    // Delivered once the handler returns: the program ends as the signal asks.
    ::raise(signal_number);
}

}  // namespace

void remove_temporaries_on_signals() {
    ::signal(SIGXFSZ, SIG_IGN);
    for (int signal_number : CLEANUP_SIGNALS) {
        struct sigaction before {};
        if (::sigaction(signal_number, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction cleanup {};
        cleanup.sa_handler = remove_and_end;
        sigemptyset(&cleanup.sa_mask);
        // Holds back the other cleanup signals while the handler runs, so a second one cannot end
        // the program halfway through the table.
        for (int other : CLEANUP_SIGNALS) sigaddset(&cleanup.sa_mask, other);
        ::sigaction(signal_number, &cleanup, nullptr);
    }
}

TemporaryNote::TemporaryNote(const std::string& path) {
    // The terminating zero needs a byte too; a longer path leaves slot_ at -1.
    if (path.size() >= PATH_MAX) return;
    for (int i = 0; i < SLOTS; ++i) {
        // Set anew on each pass, because a failed exchange overwrites it with the state found.
        int expected = FREE;
        if (!slots[i].state.compare_exchange_strong(expected, FILLING)) continue;
        std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
        // Pairs with the handler's acquire load: whoever sees NOTED also sees the whole path.
        slots[i].state.store(NOTED, std::memory_order_release);
        slot_ = i;
        return;
    }
}

TemporaryNote::TemporaryNote(TemporaryNote&& other) noexcept : slot_(std::exchange(other.slot_, -1)) {}

TemporaryNote& TemporaryNote::operator=(TemporaryNote&& other) noexcept {
    if (this != &other) {
        forget();
        slot_ = std::exchange(other.slot_, -1);
    }
    return *this;
}

void TemporaryNote::forget() {
    if (slot_ >= 0) slots[slot_].state.store(FREE, std::memory_order_release);
    slot_ = -1;
}

}  // namespace files
