// The working drawings: time to make each default drawing and a 30 x 20 m hall, and the
// memory they take at their peak, per pixel of their surfaces.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QGuiApplication>

#include <atomic>
#include <cstddef>

#include "drawing/working_drawing.h"

namespace {

using kvarvin::DrawingJob;
using kvarvin::DrawingKind;

// The drawing reads its fonts and pictures from the assets folder fixed at build time. Its
// measurements are the program's start-up inputs.
DrawingJob jobOf(DrawingKind kind) {
    DrawingJob job;
    job.kind = kind;
    job.inputs = kvarvin::startupMeasurementInputs();
    job.programFolder = KVARVIN_ASSETS;
    return job;
}

// The room job with its length, width and height replaced, for comparing time and memory against
// the default room.
DrawingJob hall() {
    DrawingJob job = jobOf(DrawingKind::Room);
    job.inputs.roomLength = 30;
    job.inputs.roomWidth = 20;
    job.inputs.roomHeight = 4;
    return job;
}

// Heap bytes in use and their peak, counted by wrapping the C allocator (the pictures' pixels
// and everything else come from it). A sanitizer build has its own allocator: no counts there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCounting = false;
#else
constexpr bool kCounting = true;
#endif
std::atomic<long long> heapInUse{0};
std::atomic<long long> heapPeak{0};

// Raises the peak without a lock. When compare_exchange_weak fails it reloads `peak`, so the loop
// ends once the peak is at least `now`. Example: in use 100, peak 90, delta +20 gives now 120, and
// the peak becomes 120.
void counted(long long delta) {
    const long long now = heapInUse += delta;
    long long peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
}

// The peak heap one drawing adds above what the process held before it.
double peakBytesOf(const DrawingJob& job) {
    // Resetting the peak to the current use makes the later difference count only this drawing.
    // With 50 MB held and 80 MB at the peak, the result is 30 MB. The inner braces free the
    // surfaces, but the peak already holds the high point.
    heapPeak = heapInUse.load();
    const long long before = heapInUse.load();
    { const kvarvin::DrawnSurfaces drawn = kvarvin::makeWorkingDrawing(job); }
    return static_cast<double>(heapPeak.load() - before);
}

// Pixels are the area of image1 plus that of image3 when it is valid. A 1000 x 800 image1 alone
// gives 800000.
void drawingBenchmark(benchmark::State& state, const DrawingJob& job) {
    const kvarvin::DrawingLayout layout = kvarvin::drawingLayout(job);
    const double pixels = static_cast<double>(layout.image1.width()) * layout.image1.height() +
                          (layout.image3.isValid()
                               ? static_cast<double>(layout.image3.width()) * layout.image3.height()
                               : 0.0);
    kvarvin::makeWorkingDrawing(job);  // fonts and pictures loaded once, as in a running program
    for (auto _ : state) {
        kvarvin::DrawnSurfaces drawn = kvarvin::makeWorkingDrawing(job);
        benchmark::DoNotOptimize(drawn.image1.constBits());
    }
    state.counters["pixels"] = pixels;
    // One extra drawing after the timed runs gives the peak, which bytes_per_px divides by the
    // surfaces' pixels.
    if (kCounting) {
        const double peak = peakBytesOf(job);
        state.counters["peak_MB"] = peak / 1e6;
        state.counters["bytes_per_px"] = peak / pixels;
    }
}

BENCHMARK_CAPTURE(drawingBenchmark, ceiling, jobOf(DrawingKind::Ceiling))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawingBenchmark, wall, jobOf(DrawingKind::Wall))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawingBenchmark, room, jobOf(DrawingKind::Room))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawingBenchmark, grid, jobOf(DrawingKind::Grid))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawingBenchmark, hall_30x20x4, hall())->Unit(benchmark::kMillisecond);

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

// Each wrapper forwards to glibc's __libc_ function and counts malloc_usable_size of the block,
// which can exceed the request. free subtracts that same size, so every freed block returns the
// count to where it was.
void* malloc(std::size_t n) {
    void* p = __libc_malloc(n);
    if (p != nullptr)
        counted(static_cast<long long>(malloc_usable_size(p)));
    return p;
}
void* calloc(std::size_t count, std::size_t n) {
    void* p = __libc_calloc(count, n);
    if (p != nullptr)
        counted(static_cast<long long>(malloc_usable_size(p)));
    return p;
}
// Only the change in usable size is counted. A null result with n of 0 means the old block was
// freed, so its whole size is subtracted. A null result otherwise leaves the old block and the
// count as they were.
void* realloc(void* old, std::size_t n) {
    const long long was = old != nullptr ? static_cast<long long>(malloc_usable_size(old)) : 0;
    void* p = __libc_realloc(old, n);
    if (p != nullptr)
        counted(static_cast<long long>(malloc_usable_size(p)) - was);
    else if (n == 0)
        counted(-was);
    return p;
}
void* memalign(std::size_t alignment, std::size_t n) {
    void* p = __libc_memalign(alignment, n);
    if (p != nullptr)
        counted(static_cast<long long>(malloc_usable_size(p)));
    return p;
}
// Both aligned entries go through memalign, so every block they return is counted once.
void* aligned_alloc(std::size_t alignment, std::size_t n) {
    return memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
    *out = memalign(alignment, n);
    return *out != nullptr ? 0 : 12;  // ENOMEM
}
void free(void* p) {
    if (p != nullptr)
        counted(-static_cast<long long>(malloc_usable_size(p)));
    __libc_free(p);
}
}
#endif

int main(int argc, char** argv) {
    // The offscreen platform lets the surfaces be painted without a display. It must be set before
    // the application object is made, and that object must exist before any drawing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
