// A card run made on a thread of its own while the calling thread takes its cards.
#include "run/run_beside.h"

#include <condition_variable>
#include <exception>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace quad {

namespace {

struct Progress {
    int64_t value = 0;
};
struct ProgressMaximum {
    int64_t value = 0;
};
struct RunStarts {};
using RunEvent = std::variant<Progress, ProgressMaximum, RunStarts, Card>;

// Cards handed over at once: each handover may wake the taking thread, which costs about as much
// as making a few cards, and the window shows its progress no faster than this.
constexpr size_t kCardsAtOnce = 64;

// Thrown on the making thread when the taking one has given up: it unwinds the run.
struct RunAbandoned {};

// Between the two threads: what the run gave that the taker has not taken yet.
class Handover {
public:
    // Moves events over, leaving the maker's list empty to fill again.
    void put(std::vector<RunEvent>& events) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_abandoned) {
                throw RunAbandoned{};
            }
            if (m_events.empty()) {
                std::swap(m_events, events);
            } else {
                m_events.insert(m_events.end(), std::make_move_iterator(events.begin()),
                                std::make_move_iterator(events.end()));
            }
        }
        events.clear();
        m_ready.notify_one();
    }

    // The run has ended, failure telling how when it threw.
    void finish(std::exception_ptr failure) {
        {
            const std::lock_guard lock(m_mutex);
            m_ended = true;
            m_failure = std::move(failure);
        }
        m_ready.notify_one();
    }

    // Waits for what the run gave since the last call and moves it into events; false once the
    // run has ended and everything was taken.
    bool take(std::vector<RunEvent>& events) {
        events.clear();
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return !m_events.empty() || m_ended; });
        if (m_events.empty()) {
            return false;
        }
        std::swap(m_events, events);
        return true;
    }

    // The taker gives up: the maker stops at its next handover.
    void abandon() {
        const std::lock_guard lock(m_mutex);
        m_abandoned = true;
    }

    std::exception_ptr failure() {
        const std::lock_guard lock(m_mutex);
        return m_failure;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<RunEvent> m_events;
    bool m_ended = false;
    bool m_abandoned = false;
    std::exception_ptr m_failure;
};

// The run's sink on the making thread: keeps what the run gives and hands it over a few cards
// at a time, each batch with the progress of its cards.
class HandingSink final : public RunSink {
public:
    explicit HandingSink(Handover& handover) : m_handover(handover) {}

    void setProgressMaximum(int64_t maximum) override { m_events.emplace_back(ProgressMaximum{maximum}); }
    void setProgress(int64_t value) override {
        if (!m_events.empty()) {
            if (auto* last = std::get_if<Progress>(&m_events.back())) {
                last->value = value;
                return;
            }
        }
        m_events.emplace_back(Progress{value});
    }
    void startRun(const RunOptions& /*options*/) override {
        m_events.emplace_back(RunStarts{});
        handOver();
    }
    void appendCard(const Card& card) override { takeCard(Card(card)); }
    void takeCard(Card&& card) override {
        if (m_cards == kCardsAtOnce) {
            handOver();
        }
        m_events.emplace_back(std::move(card));
        ++m_cards;
    }

    void handOver() {
        m_handover.put(m_events);
        m_cards = 0;
    }

private:
    Handover& m_handover;
    std::vector<RunEvent> m_events;
    size_t m_cards = 0;
};

// Gives sink one thing the run gave.
class Replay {
public:
    Replay(RunSink& sink, const RunOptions& options) : m_sink(sink), m_options(options) {}

    void operator()(const Progress& progress) { m_sink.setProgress(progress.value); }
    void operator()(const ProgressMaximum& maximum) { m_sink.setProgressMaximum(maximum.value); }
    void operator()(const RunStarts&) { m_sink.startRun(m_options); }
    void operator()(Card& card) { m_sink.takeCard(std::move(card)); }

private:
    RunSink& m_sink;
    const RunOptions& m_options;
};

}  // namespace

void RunCardsBeside(GeneratorState& state, RandomSource& rng, const RunOptions& options, RunSink& sink) {
    Handover handover;
    std::thread maker([&] {
        HandingSink handing(handover);
        std::exception_ptr failure;
        try {
            RunCards(state, rng, options, handing);
        } catch (const RunAbandoned&) {
            handover.finish(nullptr);
            return;
        } catch (...) {
            failure = std::current_exception();
        }
        // The cards made before a failure are the sink's too.
        try {
            handing.handOver();
        } catch (const RunAbandoned&) {
            failure = nullptr;
        }
        handover.finish(failure);
    });
    // However the taking ends, the maker has ended before the state and the source are free.
    struct Joined {
        Handover& handover;
        std::thread& maker;
        ~Joined() {
            handover.abandon();
            maker.join();
        }
    } joined{handover, maker};

    Replay replay(sink, options);
    std::vector<RunEvent> events;
    while (handover.take(events)) {
        for (RunEvent& event : events) {
            std::visit(replay, event);
        }
    }
    if (const std::exception_ptr failure = handover.failure()) {
        std::rethrow_exception(failure);
    }
}

}  // namespace quad
