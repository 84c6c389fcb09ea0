#include "tools/generator/Reward.h"

#include "sound/SoundTable.h"
#include "tools/generator/Paint.h"
#include "tools/generator/Raster.h"

#include <cmath>

namespace {

constexpr double RATE = SOUND_SAMPLE_RATE;
constexpr int STAR_SIZE = 28;

// A struck bell: a clear partial and a fainter inharmonic one, dying away.
double Bell(double freq, double t) {
    if (t < 0)
        return 0;
    const double attack = std::fmin(1.0, t * 400);
    return attack * std::exp(-t * 5.5) *
           (std::sin(2 * PI * freq * t) + 0.35 * std::sin(2 * PI * freq * 2.76 * t) * std::exp(-t * 9));
}

} // namespace

std::vector<double> RewardSamples(int count) {
    // C, E, G and the high C, then the chord rings together.
    const double notes[4] = {1046.5, 1318.5, 1568.0, 2093.0};
    Random rnd(0x5EED0005);
    std::vector<double> out(static_cast<size_t>(count));
    double shimmer = 0;
    for (int i = 0; i < count; ++i) {
        const double t = i / RATE;
        double s = 0;
        for (int n = 0; n < 4; ++n)
            s += Bell(notes[n], t - 0.11 * n) * (n == 3 ? 1.0 : 0.8);
        // A soft tinkle of high noise that follows the run up and fades.
        shimmer = 0.8 * shimmer + 0.2 * rnd.Range(-1, 1);
        s += (rnd.Range(-1, 1) - shimmer) * 0.12 * std::exp(-t * 3) * std::fmin(1.0, t * 8);
        const double fadeOut = std::fmin(1.0, (count - i) / (RATE * 0.05));
        out[static_cast<size_t>(i)] = s * fadeOut;
    }
    return out;
}

void WriteRewardPictures(const std::string& resFolder) {
    Canvas canvas(STAR_SIZE, STAR_SIZE);
    cairo_t* cr = canvas.Cr();
    const double c = STAR_SIZE / 2.0;
    StarPath(cr, c, c + 0.8, c - 1.5, (c - 1.5) * 0.5, 5);
    SetColour(cr, 0xFFCC22);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, INK);
    cairo_stroke(cr);
    // A glint on the upper left arm.
    CirclePath(cr, c - 3.5, c - 2.5, 2.2);
    SetColour(cr, 0xFFF6C8);
    cairo_fill(cr);

    WriteMaskedPicture(canvas, resFolder, "PageStar");
}
