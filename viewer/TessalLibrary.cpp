/*
 * Binds libtessal.so at run time and forwards each call to it, answering -1 while no binding
 * exists. The binding is made once, on the first call that needs it, with dlopen and one dlsym per
 * function; a failure is reported and kept until SetLibraryFolder clears it. Alongside the
 * forwarding, a shared counter stamps every slot that a load, a close-all or an unload may have
 * changed, and two totals count load and render requests.
 */
#include "viewer/TessalLibrary.h"

// Only for the types of the library's functions: the program never links
// against the library, it looks the functions up at run time.
#include "imagelib/tessal.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

// One attempt's result: `tried` set with a null `handle` means the attempt failed, and calls
// answer -1 without retrying until Unload resets the whole struct.
struct Binding {
    bool tried = false;
    void* handle = nullptr;
    decltype(&::LoadIMAFile) loadIMAFile = nullptr;
    decltype(&::GetMAX) getMAX = nullptr;
    decltype(&::GetMIN) getMIN = nullptr;
    decltype(&::GetText) getText = nullptr;
    decltype(&::CloseAllIMA) closeAllIMA = nullptr;
    decltype(&::DispIMA) dispIMA = nullptr;
    decltype(&::DispIMA512) dispIMA512 = nullptr;
    decltype(&::SubIMA) subIMA = nullptr;
    decltype(&::SubIMA512) subIMA512 = nullptr;
    decltype(&::SaveBMP) saveBMP = nullptr;
    decltype(&::SaveIMA) saveIMA = nullptr;
};

Binding& TheBinding() {
    static Binding binding;
    return binding;
}

// The library has ten slots; a call naming any other touches none, but is
// counted as touching all, which is never wrong.
constexpr int kSlots = 10;

// `lastStamp` only grows; each entry of `slotStamps` holds the value it had at that slot's last
// change, so a slot never changed reads 0.
struct Counters {
    uint64_t lastStamp = 0;
    std::array<uint64_t, kSlots> slotStamps{};
    uint64_t loads = 0;
    uint64_t renders = 0;
};

Counters& TheCounters() {
    static Counters counters;
    return counters;
}

// The counter is raised before it is stored, so a change always gives a stamp above every earlier
// one. For example, from all zeros, a load into slot 3 gives slot 3 the stamp 1, and a close-all
// then gives all ten the stamp 2.
void SlotChanged(int16_t slot) {
    Counters& counters = TheCounters();
    ++counters.lastStamp;
    if (slot >= 0 && slot < kSlots) counters.slotStamps[static_cast<size_t>(slot)] = counters.lastStamp;
    else counters.slotStamps.fill(counters.lastStamp);
}

void AllSlotsChanged() { SlotChanged(-1); }

std::string& FolderOverride() {
    static std::string folder;
    return folder;
}

// readlink writes no terminating zero, so the name is built from the returned length; the buffer
// keeps one byte spare. A failed read or a name without a slash gives the current folder ".".
std::string ExecutableFolder() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    const std::string exe(path, static_cast<size_t>(length));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? "." : exe.substr(0, slash);
}

template <typename Fn>
bool Bind(void* handle, const char* name, Fn& target) {
    // dlsym returns a void pointer; it is cast to the function-pointer type that `target` already
    // has, and a missing name leaves `target` null.
    target = reinterpret_cast<Fn>(dlsym(handle, name));
    return target != nullptr;
}

// Unloading the library frees nothing of what its slots hold, and a later
// binding could not reach those buffers any more: they are freed first.
void Unload(Binding& binding) {
    // Stamps are raised before anything is freed, so a caller that remembered a slot's contents
    // sees them as gone even when the library was never bound.
    AllSlotsChanged();
    if (binding.closeAllIMA) binding.closeAllIMA();
    if (binding.handle) dlclose(binding.handle);
    // Resetting the whole struct also clears `tried`, so the next call binds anew.
    binding = Binding{};
}

// Binds the library at the first call; returns nullptr when it cannot.
const Binding* Bound() {
    Binding& binding = TheBinding();
    // After the first attempt nothing is retried: a failed one keeps answering nullptr.
    if (binding.tried) return binding.handle ? &binding : nullptr;
    binding.tried = true;
    const std::string path = TessalLibrary::LibraryFolder() + "/libtessal.so";
    binding.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!binding.handle) {
        std::fprintf(stderr, "Vantorel: cannot load the image library %s: images cannot be shown\n",
                     path.c_str());
        return nullptr;
    }
    // The && chain stops at the first name that cannot be found, and the message below names no
    // function.
    const bool complete =
        Bind(binding.handle, "LoadIMAFile", binding.loadIMAFile) && Bind(binding.handle, "GetMAX", binding.getMAX) &&
        Bind(binding.handle, "GetMIN", binding.getMIN) && Bind(binding.handle, "GetText", binding.getText) &&
        Bind(binding.handle, "CloseAllIMA", binding.closeAllIMA) &&
        Bind(binding.handle, "DispIMA", binding.dispIMA) && Bind(binding.handle, "DispIMA512", binding.dispIMA512) &&
        Bind(binding.handle, "SubIMA", binding.subIMA) && Bind(binding.handle, "SubIMA512", binding.subIMA512) &&
        Bind(binding.handle, "SaveBMP", binding.saveBMP) && Bind(binding.handle, "SaveIMA", binding.saveIMA);
    if (!complete) {
        std::fprintf(stderr, "Vantorel: the image library %s lacks a function: images cannot be shown\n",
                     path.c_str());
        Unload(binding);
        // Unload cleared `tried`; setting it again keeps the failure from being retried, and
        // reported again, on every call.
        binding.tried = true;
        return nullptr;
    }
    return &binding;
}

}  // namespace

namespace TessalLibrary {

void SetLibraryFolder(const std::string& folder) {
    FolderOverride() = folder;
    // Unload frees the old library's slots through its closeAllIMA before the handle is closed;
    // the new folder is used only by the next bind.
    Unload(TheBinding());
}

std::string LibraryFolder() {
    return FolderOverride().empty() ? ExecutableFolder() : FolderOverride();
}

bool IsAvailable() { return Bound() != nullptr; }

uint64_t SlotStamp(int16_t slot) {
    const Counters& counters = TheCounters();
    // A slot outside the ten gets the latest stamp, which changes with any slot's change, matching
    // the rule that such calls count as touching all.
    if (slot >= 0 && slot < kSlots) return counters.slotStamps[static_cast<size_t>(slot)];
    return counters.lastStamp;
}

uint64_t LoadCount() { return TheCounters().loads; }
uint64_t RenderCount() { return TheCounters().renders; }

int16_t LoadIMAFile(int16_t slot, const char* path) {
    // The load is counted and the slot stamped before the library is bound, so both happen even
    // when the library is missing or the load fails.
    ++TheCounters().loads;
    SlotChanged(slot);
    const Binding* b = Bound();
    return b ? b->loadIMAFile(slot, path) : -1;
}

int16_t GetMAX(int16_t slot) {
    const Binding* b = Bound();
    return b ? b->getMAX(slot) : -1;
}

int16_t GetMIN(int16_t slot) {
    const Binding* b = Bound();
    return b ? b->getMIN(slot) : -1;
}

int16_t GetText(int16_t slot, int16_t row, char* buffer) {
    const Binding* b = Bound();
    return b ? b->getText(slot, row, buffer) : -1;
}

int16_t CloseAllIMA() {
    // Stamped before the call, whether or not the library is bound.
    AllSlotsChanged();
    const Binding* b = Bound();
    return b ? b->closeAllIMA() : -1;
}

int16_t DispIMA(int16_t slot, uint8_t* out, int16_t offset, int16_t divisor, int16_t r, int16_t g, int16_t bl) {
    // Each render request is counted, bound or not; the three render functions below do the same.
    ++TheCounters().renders;
    const Binding* b = Bound();
    return b ? b->dispIMA(slot, out, offset, divisor, r, g, bl) : -1;
}

int16_t DispIMA512(int16_t slot, uint8_t* out, int16_t offset, int16_t divisor, int16_t r, int16_t g,
                   int16_t bl) {
    ++TheCounters().renders;
    const Binding* b = Bound();
    return b ? b->dispIMA512(slot, out, offset, divisor, r, g, bl) : -1;
}

int16_t SubIMA(int16_t slotA, int16_t slotB, uint8_t* out, int16_t offset, int16_t divisor, int16_t r,
               int16_t g, int16_t bl) {
    ++TheCounters().renders;
    const Binding* b = Bound();
    return b ? b->subIMA(slotA, slotB, out, offset, divisor, r, g, bl) : -1;
}

int16_t SubIMA512(int16_t slotA, int16_t slotB, uint8_t* out, int16_t offset, int16_t divisor, int16_t r,
                  int16_t g, int16_t bl) {
    ++TheCounters().renders;
    const Binding* b = Bound();
    return b ? b->subIMA512(slotA, slotB, out, offset, divisor, r, g, bl) : -1;
}

int16_t SaveBMP(int16_t slot, int16_t offset, int16_t divisor, int16_t n, const char* path) {
    const Binding* b = Bound();
    return b ? b->saveBMP(slot, offset, divisor, n, path) : -1;
}

int16_t SaveIMA(int16_t ignored, const uint8_t* data, int16_t n, const char* path) {
    const Binding* b = Bound();
    return b ? b->saveIMA(ignored, data, n, path) : -1;
}

}  // namespace TessalLibrary
