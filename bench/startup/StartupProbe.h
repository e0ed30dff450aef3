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

namespace startup_probe {

inline void Report(const char* moment) {
    std::printf("%s %lld %lld\n", moment, MonotonicNanoseconds(), ProcessCpuNanoseconds());
    std::fflush(stdout);
}

// Reports `moment` once the top-level widget's window was first exposed and
// the paint pass that the exposure starts (with its flush to the display)
// is over: the report waits for the event loop after the exposure. Then
// calls `then`, if given.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWidget* topLevel, const char* moment, std::function<void()> then = {})
        : QObject(topLevel), topLevel_(topLevel), moment_(moment), then_(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Expose || done_ || object != topLevel_->windowHandle()) return false;
        if (!topLevel_->windowHandle()->isExposed()) return false;
        done_ = true;
        QTimer::singleShot(0, [moment = moment_, then = then_] {
            Report(moment);
            if (then) then();
        });
        return false;
    }

private:
    QWidget* topLevel_;
    const char* moment_;
    std::function<void()> then_;
    bool done_ = false;
};

// Reports `moment` right after the widget's first paint for which `ready`
// holds, then calls `then` from the event loop. The report does not wait for
// the event loop: a long task after the paint may keep it from returning.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* watched, const char* moment, std::function<bool()> ready, std::function<void()> then)
        : QObject(watched), watched_(watched), moment_(moment), ready_(std::move(ready)), then_(std::move(then)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object != watched_ || event->type() != QEvent::Paint || done_ || !ready_()) return false;
        done_ = true;
        // The widget paints now, inside the paint pass that delivered the
        // event; handled here so that the report follows the painting.
        static_cast<QObject*>(watched_)->event(event);
        Report(moment_);
        QTimer::singleShot(0, then_);
        return true;
    }

private:
    QWidget* watched_;
    const char* moment_;
    std::function<bool()> ready_;
    std::function<void()> then_;
    bool done_ = false;
};

}  // namespace startup_probe
