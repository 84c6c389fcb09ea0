// The page composition against its peers, on the real pictures of the generated data set:
// copies against memcpy of the same rows, keyed copies against SDL's colour-keyed blit in its
// plain and in its run-length mode, and one drag step over a page of 30 stickers, composed
// by the page view's own composition, against memcpy of the rectangle it redraws. Prints a
// table of the ratios after Google Benchmark's own.

#include "album/Catalogue.h"
#include "files/FileManager.h"
#include "render/ComposePage.h"
#include "render/Image24.h"
#include "render/Sprite.h"
#include "render/SpriteList.h"
#include "render/UpdateRects.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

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

constexpr int PAGE_W = 844, PAGE_H = 588, CELL = 100;

void FillKey(CImage24& image) {
    uint8_t* p = image.GetPixels();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            uint8_t* q = p + y * image.GetStride() + 3 * x;
            q[0] = 0xFF, q[1] = 0x00, q[2] = 0xFF;
        }
}

// The pictures the album composes: a page background, the stickers, a 100 by 100 picture of
// the largest sticker on the key colour, and a page-sized layer of stickers in a grid.
struct Pictures {
    Pictures() : page(PAGE_W, PAGE_H), sticker(CELL, CELL), layer(PAGE_W, PAGE_H) {
        CFileManager::SetStartDirectory(PASTELLE_DATASET_DIR);
        if (!page.LoadFromFileName(PageBackgroundFileNames[0])) {
            std::fprintf(stderr, "bench: no data set in %s\n", PASTELLE_DATASET_DIR);
            std::exit(1);
        }
        for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
            auto s = std::make_unique<CImage24>();
            if (!s->LoadFromFileName(StickerSpriteFileNames[i])) {
                std::fprintf(stderr, "bench: %s will not load\n", StickerSpriteFileNames[i]);
                std::exit(1);
            }
            if (largest == nullptr || s->GetWidth() > largest->GetWidth())
                largest = s.get();
            stickers.push_back(std::move(s));
        }
        FillKey(sticker);
        largest->Blit(&sticker, (CELL - largest->GetWidth()) / 2,
                      (CELL - largest->GetHeight()) / 2, largest->GetWidth(),
                      largest->GetHeight(), 0, 0, NoColourKey);
        FillKey(layer);
        int next = 0;
        for (int y = 0; y + CELL <= PAGE_H; y += CELL)
            for (int x = 0; x + CELL <= PAGE_W; x += CELL) {
                const CImage24& s = *stickers[(next++ * 37) % stickers.size()];
                s.Blit(&layer, x, y, s.GetWidth(), s.GetHeight(), 0, 0, NoColourKey);
            }
    }
    CImage24 page, sticker, layer;
    CImage24* largest = nullptr;
    std::vector<std::unique_ptr<CImage24>> stickers;
};

Pictures& Shared() {
    static Pictures pictures;
    return pictures;
}

enum Case { STICKER_100, PAGE };

// Where the case's source goes in a page-sized destination.
struct Placement {
    const CImage24* src;
    int x, y, w, h;
};
Placement Place(Case c) {
    const CImage24& src = c == PAGE ? Shared().layer : Shared().sticker;
    const int x = c == PAGE ? 0 : 300, y = c == PAGE ? 0 : 200;
    return {&src, x, y, src.GetWidth(), src.GetHeight()};
}

void Finish(CImage24& dest) {
    benchmark::DoNotOptimize(dest.GetPixels());
    benchmark::ClobberMemory();
}

// The same rows of the same size moved with one memcpy each: what no copy can beat.
void BM_Memcpy(benchmark::State& state, Case c) {
    const Placement p = Place(c);
    CImage24 dest(PAGE_W, PAGE_H);
    const uint8_t* s = p.src->GetPixels();
    uint8_t* d = dest.GetPixels();
    for (auto _ : state) {
        for (int row = 0; row < p.h; ++row)
            std::memcpy(d + (PAGE_H - 1 - p.y - row) * dest.GetStride() + 3 * p.x,
                        s + (p.h - 1 - row) * p.src->GetStride(), 3 * static_cast<size_t>(p.w));
        Finish(dest);
    }
}

// The source is a copy of the case's picture made for each run, as SDL's surface is, so that
// both sides' runs tables lie afresh in memory at every run: where they happen to lie against
// the destination moves a copy's time a little, on both sides alike.
void BM_Keyed(benchmark::State& state, Case c, bool mirrored) {
    const Placement p = Place(c);
    CImage24 src(p.w, p.h), dest(PAGE_W, PAGE_H);
    p.src->Blit(&src, 0, 0, p.w, p.h, 0, 0, NoColourKey);
    for (auto _ : state) {
        if (mirrored)
            src.MirrorBlit(&dest, p.x, p.y, p.w, p.h, 0, 0, MAGENTA_COLOUR_KEY);
        else
            src.Blit(&dest, p.x, p.y, p.w, p.h, 0, 0, MAGENTA_COLOUR_KEY);
        Finish(dest);
    }
}

void BM_Unkeyed(benchmark::State& state, Case c) {
    const Placement p = Place(c);
    CImage24 dest(PAGE_W, PAGE_H);
    for (auto _ : state) {
        p.src->Blit(&dest, p.x, p.y, p.w, p.h, 0, 0, NoColourKey);
        Finish(dest);
    }
}

// SDL's surfaces: BGR24 is blue, green, red in memory, as the pictures. The source is SDL's
// own copy, so that its run-length mode may encode it.
enum SdlMode { SDL_COPY, SDL_KEYED, SDL_RUN_LENGTH };
void BM_Sdl(benchmark::State& state, Case c, SdlMode mode) {
    const Placement p = Place(c);
    CImage24 dest(PAGE_W, PAGE_H);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 24, SDL_PIXELFORMAT_BGR24);
    for (int row = 0; row < p.h; ++row)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + row * s->pitch,
                    p.src->GetPixels() + (p.h - 1 - row) * p.src->GetStride(), 3 * p.w);
    SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(dest.GetPixels(), PAGE_W, PAGE_H, 24,
                                                        dest.GetStride(), SDL_PIXELFORMAT_BGR24);
    if (mode != SDL_COPY)
        SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, 255, 0, 255));
    SDL_SetSurfaceRLE(s, mode == SDL_RUN_LENGTH ? 1 : 0);
    const SDL_Rect to{p.x, PAGE_H - p.y - p.h, p.w, p.h}; // SDL's rows go top-down
    for (auto _ : state) {
        SDL_Rect where = to;
        SDL_BlitSurface(s, nullptr, d, &where);
        Finish(dest);
    }
    if (mode == SDL_RUN_LENGTH && (s->flags & SDL_RLEACCEL) == 0)
        state.SkipWithError("SDL did not encode the runs");
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
}

class Sink : public CUpdateRectTarget {
  public:
    void AddUpdateRect(const Rect& rect) override { rects.Add(rect); }
    CUpdateRects rects;
};

// A page as the child fills it: 30 stickers, every third one flipped, the last one hanging
// on the mouse.
struct DragPage {
    DragPage() : buffer(PAGE_W, PAGE_H) {
        sprites.SetRedrawTarget(&sink);
        for (int i = 0; i < 30; ++i) {
            auto* s = new CSprite(i, i, (i * 97) % (PAGE_W - CELL), (i * 61) % (PAGE_H - CELL));
            const CImage24& picture = *Shared().stickers[(i * 7) % NUMBEROFSTICKERGRAPHICS];
            s->Create(picture.GetWidth(), picture.GetHeight());
            picture.Blit(s, 0, 0, picture.GetWidth(), picture.GetHeight(), 0, 0, NoColourKey);
            s->SetFlipped(i % 3 == 0);
            sprites.Add(s);
            dragged = s;
        }
        ComposePage(&buffer, &Shared().page, sprites, nullptr);
        sink.rects.Clear();
    }
    // One mouse move: the sticker moves a few pixels, the list merges its old and new
    // rectangles, and what they cover is composed (the copy to the window is not timed).
    void Step(Rect* redrawn) {
        const int dx = (step++ & 1) ? -4 : 4;
        dragged->SetPosition(dragged->GetX() + dx, dragged->GetY() + 3 * (dx > 0 ? 1 : -1));
        sink.rects.ForEachNewestFirst([&](const Rect& r) {
            ComposePage(&buffer, &Shared().page, sprites, &r);
            if (redrawn != nullptr)
                *redrawn = r;
        });
        sink.rects.Clear();
    }
    CImage24 buffer;
    CSpriteList sprites;
    Sink sink;
    CSprite* dragged = nullptr;
    int step = 0;
};

void BM_DragStep(benchmark::State& state) {
    DragPage page;
    const long before = g_Allocations.load();
    for (auto _ : state) {
        page.Step(nullptr);
        Finish(page.buffer);
    }
    state.counters["allocations"] = static_cast<double>(g_Allocations.load() - before) /
                                    static_cast<double>(state.iterations());
}

// The bytes of the rectangle one drag step redraws, moved with memcpy.
void BM_DragRectMemcpy(benchmark::State& state) {
    DragPage page;
    Rect r;
    page.Step(&r);
    CImage24& dest = page.buffer;
    const CImage24& src = Shared().page;
    for (auto _ : state) {
        for (int row = r.top; row < r.bottom; ++row)
            std::memcpy(dest.GetPixels() + (PAGE_H - 1 - row) * dest.GetStride() + 3 * r.left,
                        src.GetPixels() + (PAGE_H - 1 - row) * src.GetStride() + 3 * r.left,
                        3 * static_cast<size_t>(r.Width()));
        Finish(dest);
    }
    state.counters["width"] = r.Width();
    state.counters["height"] = r.Height();
}

// The fastest of the repeated runs, beside Google Benchmark's mean and median: a busy machine
// only ever adds time, and in bursts that may fall on one benchmark's runs more than on its
// peer's, so the fastest runs of each compare the copies themselves most steadily.
double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}
#define CASE(...) BENCHMARK_CAPTURE(__VA_ARGS__)->ComputeStatistics("fastest", Fastest)

CASE(BM_Memcpy, sticker, STICKER_100);
CASE(BM_Keyed, sticker, STICKER_100, false);
CASE(BM_Keyed, sticker_mirrored, STICKER_100, true);
CASE(BM_Sdl, sticker_keyed, STICKER_100, SDL_KEYED);
CASE(BM_Sdl, sticker_run_length, STICKER_100, SDL_RUN_LENGTH);
CASE(BM_Memcpy, page, PAGE);
CASE(BM_Keyed, page, PAGE, false);
CASE(BM_Keyed, page_mirrored, PAGE, true);
CASE(BM_Sdl, page_keyed, PAGE, SDL_KEYED);
CASE(BM_Sdl, page_run_length, PAGE, SDL_RUN_LENGTH);
CASE(BM_Unkeyed, page, PAGE);
CASE(BM_Sdl, page_copy, PAGE, SDL_COPY);
BENCHMARK(BM_DragStep)->ComputeStatistics("fastest", Fastest);
BENCHMARK(BM_DragRectMemcpy)->ComputeStatistics("fastest", Fastest);

// Keeps each benchmark's time per iteration, the fastest run's where it was repeated, while
// the console shows Google Benchmark's table.
class Recorder : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "fastest") {
                times[name] = run.GetAdjustedRealTime();
                repeated.insert(name);
            } else if (run.run_type == Run::RT_Iteration && repeated.count(name) == 0) {
                times[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::set<std::string> repeated;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    const auto time = [&](const std::string& name) {
        const auto found = recorder.times.find(name);
        return found != recorder.times.end() ? found->second : -1.0;
    };
    const auto ratio = [&](double ours, const char* peer) {
        const double theirs = time(peer);
        if (ours <= 0 || theirs <= 0)
            std::printf(" %10s", "-");
        else
            std::printf(" %9.2fx", ours / theirs);
    };
    const auto line = [&](const char* label, const char* ours, const char* memcpyPeer,
                          const char* sdlPlain, const char* sdlRunLength) {
        const double t = time(ours);
        if (t <= 0)
            return;
        std::printf("%-26s %9.2f us", label, t / 1000.0);
        ratio(t, memcpyPeer);
        ratio(t, sdlPlain);
        ratio(t, sdlRunLength);
        std::printf("\n");
    };
    std::printf("\nTime against the peer measured in this run (1.00x the same, below 1 faster;\n"
                "the fastest of each one's runs where they were repeated)\n");
    std::printf("%-26s %12s %10s %10s %10s\n", "", "time", "memcpy", "SDL plain", "SDL RLE");
    line("keyed blit 100x100", "BM_Keyed/sticker", "BM_Memcpy/sticker", "BM_Sdl/sticker_keyed",
         "BM_Sdl/sticker_run_length");
    line("keyed mirror blit 100x100", "BM_Keyed/sticker_mirrored", "BM_Memcpy/sticker",
         "BM_Sdl/sticker_keyed", "BM_Sdl/sticker_run_length");
    line("keyed blit page", "BM_Keyed/page", "BM_Memcpy/page", "BM_Sdl/page_keyed",
         "BM_Sdl/page_run_length");
    line("keyed mirror blit page", "BM_Keyed/page_mirrored", "BM_Memcpy/page",
         "BM_Sdl/page_keyed", "BM_Sdl/page_run_length");
    line("unkeyed blit page", "BM_Unkeyed/page", "BM_Memcpy/page", "BM_Sdl/page_copy", "-");
    line("drag step, 30 stickers", "BM_DragStep", "BM_DragRectMemcpy", "-", "-");
    std::printf("(memcpy of a drag step: the bytes of the rectangle it redraws)\n");
    return 0;
}
