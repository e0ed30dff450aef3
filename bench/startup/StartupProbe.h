// What the start-up probes tell the benchmark driver: one line per moment,
// "<name> <nanoseconds on CLOCK_MONOTONIC> <CPU nanoseconds of the process>",
// on standard output; the driver subtracts the moment it started the probe.
#pragma once

#include "bench/startup/MonotonicClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace startup_probe {

inline void Report(const char* moment) {
    std::printf("%s %lld %lld\n", moment, MonotonicNanoseconds(), ProcessCpuNanoseconds());
    std::fflush(stdout);
}

// Notes the first paint of a widget for which `ready` holds (the widget is
// painted when the event has been handled, so the note follows the
// painting). Both probes mark the same way, so like is set against like.
class PaintMark : public QObject {
public:
    PaintMark(QWidget* watched, std::function<bool()> ready = [] { return true; })
        : QObject(watched), watched_(watched), ready_(std::move(ready)) {
        watched->installEventFilter(this);
    }

    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object != watched_ || event->type() != QEvent::Paint || painted_ || !ready_()) return false;
        static_cast<QObject*>(watched_)->event(event);
        painted_ = true;
        return true;
    }

private:
    QWidget* watched_;
    std::function<bool()> ready_;
    bool painted_ = false;
};

// Reports a moment once the pixels of a marked paint have been flushed to
// the screen, then calls its `then` from the event loop. A top-level widget
// paints and flushes its backing store within the handling of its window's
// exposure or of its own update request; each moment is reported after the
// first such handling after which its mark holds.
class FlushWatch : public QObject {
public:
    explicit FlushWatch(QWidget* topLevel) : QObject(topLevel), topLevel_(topLevel) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    void Add(const PaintMark* mark, const char* moment, std::function<void()> then = {}) {
        pending_.push_back({mark, moment, std::move(then)});
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (pending_.empty() || depth_ > 0 || !IsPaintPass(object, event)) return false;
        ++depth_;
        object->event(event);
        --depth_;
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (!it->mark->Painted()) {
                ++it;
                continue;
            }
            Report(it->moment);
            if (it->then) QTimer::singleShot(0, it->then);
            it = pending_.erase(it);
        }
        return true;
    }

private:
    struct Pending {
        const PaintMark* mark;
        const char* moment;
        std::function<void()> then;
    };

    bool IsPaintPass(QObject* object, QEvent* event) const {
        if (object == topLevel_) return event->type() == QEvent::UpdateRequest;
        return object == topLevel_->windowHandle() && event->type() == QEvent::Expose;
    }

    QWidget* topLevel_;
    std::vector<Pending> pending_;
    int depth_ = 0;
};

}  // namespace startup_probe
