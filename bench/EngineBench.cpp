// The page composition against its peers: unkeyed copies against memcpy of the same bytes,
// keyed copies against SDL's colour-keyed blit of the same 24-bit pictures, and one drag
// step over a page of 30 stickers. Prints the ratios after the table.

#include "render/ComposePage.h"
#include "render/Image24.h"
#include "render/SpriteList.h"
#include "render/UpdateRects.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>

// Every allocation is counted, so the drag step can show that a frame allocates nothing.
// The replaced operators pair malloc with free themselves, which the compiler cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> g_Allocations{0};
void* operator new(std::size_t size) {
    ++g_Allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int PAGE_W = 844, PAGE_H = 588, STICKER = 100;

void SetPixel(CImage24& image, int x, int y, ColourValue c) {
    uint8_t* p = image.PixelAddress(x, y);
    p[0] = static_cast<uint8_t>(c >> 16);
    p[1] = static_cast<uint8_t>(c >> 8);
    p[2] = static_cast<uint8_t>(c);
}

// A sticker as the album's look: an opaque disc on a magenta surround.
void PaintSticker(CImage24& image) {
    const int w = image.GetWidth(), h = image.GetHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = 2 * x - w, dy = 2 * y - h;
            const bool inside = dx * dx + dy * dy < w * h * 9 / 10;
            SetPixel(image, x, y,
                     inside ? static_cast<ColourValue>(0x203040 + x * 0x10101 % 0x7F)
                            : MAGENTA_COLOUR_KEY);
        }
}

void PaintPage(CImage24& image) {
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            SetPixel(image, x, y, static_cast<ColourValue>((x * 7 + y * 13) & 0xFFFFFF));
}

// A page-sized sticker layer: discs of 100 pixels in a grid, magenta between them.
void PaintLayer(CImage24& image) {
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int dx = 2 * (x % STICKER) - STICKER, dy = 2 * (y % STICKER) - STICKER;
            SetPixel(image, x, y,
                     dx * dx + dy * dy < STICKER * STICKER * 9 / 10 ? 0x00405060u
                                                                    : MAGENTA_COLOUR_KEY);
        }
}

// SDL surfaces over the same bytes: BGR24 is blue, green, red in memory, as the images.
SDL_Surface* Wrap(CImage24& image) {
    return SDL_CreateRGBSurfaceWithFormatFrom(image.GetPixels(), image.GetWidth(),
                                              image.GetHeight(), 24, image.GetStride(),
                                              SDL_PIXELFORMAT_BGR24);
}

struct Pictures {
    Pictures() : page(PAGE_W, PAGE_H), layer(PAGE_W, PAGE_H), sticker(STICKER, STICKER) {
        PaintPage(page);
        PaintLayer(layer);
        PaintSticker(sticker);
    }
    CImage24 page, layer, sticker;
};

Pictures& Shared() {
    static Pictures pictures;
    return pictures;
}

void KeyedBlit(benchmark::State& state, bool full, bool mirrored) {
    CImage24& src = full ? Shared().layer : Shared().sticker;
    CImage24 dest(PAGE_W, PAGE_H);
    const int w = src.GetWidth(), h = src.GetHeight();
    const int x = full ? 0 : 300, y = full ? 0 : 200;
    for (auto _ : state) {
        if (mirrored)
            src.MirrorBlit(&dest, x, y, w, h, 0, 0, MAGENTA_COLOUR_KEY);
        else
            src.Blit(&dest, x, y, w, h, 0, 0, MAGENTA_COLOUR_KEY);
        benchmark::DoNotOptimize(dest.GetPixels());
        benchmark::ClobberMemory();
    }
}

void SdlKeyedBlit(benchmark::State& state, bool full) {
    CImage24& src = full ? Shared().layer : Shared().sticker;
    CImage24 dest(PAGE_W, PAGE_H);
    SDL_Surface* s = Wrap(src);
    SDL_Surface* d = Wrap(dest);
    SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, 255, 0, 255));
    SDL_Rect to{full ? 0 : 300, full ? 0 : 200, src.GetWidth(), src.GetHeight()};
    for (auto _ : state) {
        SDL_Rect where = to;
        SDL_BlitSurface(s, nullptr, d, &where);
        benchmark::DoNotOptimize(dest.GetPixels());
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
}

void BM_KeyedBlit100(benchmark::State& s) {
    KeyedBlit(s, false, false);
}
void BM_KeyedMirrorBlit100(benchmark::State& s) {
    KeyedBlit(s, false, true);
}
void BM_SdlKeyedBlit100(benchmark::State& s) {
    SdlKeyedBlit(s, false);
}
void BM_KeyedBlitPage(benchmark::State& s) {
    KeyedBlit(s, true, false);
}
void BM_KeyedMirrorBlitPage(benchmark::State& s) {
    KeyedBlit(s, true, true);
}
void BM_SdlKeyedBlitPage(benchmark::State& s) {
    SdlKeyedBlit(s, true);
}

void BM_UnkeyedBlitPage(benchmark::State& state) {
    CImage24& src = Shared().page;
    CImage24 dest(PAGE_W, PAGE_H);
    for (auto _ : state) {
        src.Blit(&dest, 0, 0, PAGE_W, PAGE_H, 0, 0, NoColourKey);
        benchmark::DoNotOptimize(dest.GetPixels());
        benchmark::ClobberMemory();
    }
}

// The same rows moved with one memcpy each.
void BM_MemcpyPage(benchmark::State& state) {
    CImage24& src = Shared().page;
    CImage24 dest(PAGE_W, PAGE_H);
    const int stride = src.GetStride();
    for (auto _ : state) {
        for (int row = 0; row < PAGE_H; ++row)
            std::memcpy(dest.GetPixels() + row * stride, src.GetPixels() + row * stride,
                        3 * PAGE_W);
        benchmark::DoNotOptimize(dest.GetPixels());
        benchmark::ClobberMemory();
    }
}

class Sink : public CUpdateRectTarget {
  public:
    void AddUpdateRect(const Rect& rect) override { rects.Add(rect); }
    CUpdateRects rects;
};

// One mouse move of a drag: the sticker moves a few pixels, the list merges its old and new
// rectangles, and the merged rectangle is composed (the copy to the window is not timed).
void BM_DragStep(benchmark::State& state) {
    CImage24 buffer(PAGE_W, PAGE_H);
    CSpriteList sprites;
    Sink sink;
    sprites.SetRedrawTarget(&sink);
    CSprite* dragged = nullptr;
    for (int i = 0; i < 30; ++i) {
        auto* s = new CSprite(i, i, (i * 97) % (PAGE_W - STICKER), (i * 61) % (PAGE_H - STICKER));
        s->Create(STICKER, STICKER);
        Shared().sticker.Blit(s, 0, 0, STICKER, STICKER, 0, 0, NoColourKey);
        s->SetFlipped(i % 3 == 0);
        sprites.Add(s);
        dragged = s;
    }
    ComposePage(&buffer, &Shared().page, sprites, nullptr);
    int step = 0;
    const long before = g_Allocations.load();
    for (auto _ : state) {
        const int dx = (step++ & 1) ? -4 : 4;
        dragged->SetPosition(dragged->GetX() + dx, dragged->GetY() + 3 * (dx > 0 ? 1 : -1));
        sink.rects.ForEachNewestFirst(
            [&](const Rect& r) { ComposePage(&buffer, &Shared().page, sprites, &r); });
        sink.rects.Clear();
        benchmark::DoNotOptimize(buffer.GetPixels());
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] = static_cast<double>(g_Allocations.load() - before) /
                                    static_cast<double>(state.iterations());
}

BENCHMARK(BM_KeyedBlit100);
BENCHMARK(BM_KeyedMirrorBlit100);
BENCHMARK(BM_SdlKeyedBlit100);
BENCHMARK(BM_KeyedBlitPage);
BENCHMARK(BM_KeyedMirrorBlitPage);
BENCHMARK(BM_SdlKeyedBlitPage);
BENCHMARK(BM_UnkeyedBlitPage);
BENCHMARK(BM_MemcpyPage);
BENCHMARK(BM_DragStep);

// Keeps each benchmark's time per iteration while the console shows the table.
class Recorder : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    const auto ratio = [&](const char* label, const char* ours, const char* peer,
                           const char* peerName) {
        const auto a = recorder.times.find(ours), b = recorder.times.find(peer);
        if (a != recorder.times.end() && b != recorder.times.end() && b->second > 0)
            std::printf("%-28s %.2fx %s\n", label, a->second / b->second, peerName);
    };
    std::printf("\nTime against the peer (below 1 is faster):\n");
    ratio("keyed blit 100x100:", "BM_KeyedBlit100", "BM_SdlKeyedBlit100", "SDL");
    ratio("keyed mirror blit 100x100:", "BM_KeyedMirrorBlit100", "BM_SdlKeyedBlit100", "SDL");
    ratio("keyed blit page:", "BM_KeyedBlitPage", "BM_SdlKeyedBlitPage", "SDL");
    ratio("keyed mirror blit page:", "BM_KeyedMirrorBlitPage", "BM_SdlKeyedBlitPage", "SDL");
    ratio("unkeyed blit page:", "BM_UnkeyedBlitPage", "BM_MemcpyPage", "memcpy");
    const auto drag = recorder.times.find("BM_DragStep");
    if (drag != recorder.times.end())
        std::printf("%-28s %.1f us (30 stickers)\n", "drag step:", drag->second / 1000.0);
    return 0;
}
