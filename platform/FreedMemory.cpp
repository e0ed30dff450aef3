/*
 * Tunes glibc's allocator, doing nothing on other C libraries. ReturnSoon defers a trim to the
 * event loop.
 */
#include "platform/FreedMemory.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreedMemory {

void KeepOneHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

void ReturnNow() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ReturnSoon() {
    static bool pending = false;
    // The static flag keeps just one timer queued. Without an application object, nothing is
    // scheduled.
    if (pending || !QCoreApplication::instance()) return;
    pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        pending = false;
        ReturnNow();
    });
}

}  // namespace FreedMemory
