#include "TraceColours.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

std::array<double, 3> lab(const QColor &colour)
{
    const double r = linear(colour.red());
    const double g = linear(colour.green());
    const double b = linear(colour.blue());
    // sRGB to XYZ, scaled by the D65 white point.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

QColor randomColour(QRandomGenerator &random)
{
    const int blue = static_cast<int>(random.generate() >> 24);
    const int green = static_cast<int>(random.generate() >> 24);
    const int red = static_cast<int>(random.generate() >> 24);
    return QColor(red, green, blue, 255);
}

double labDistance(const std::array<double, 3> &p, const std::array<double, 3> &q)
{
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double colourDistance(const QColor &a, const QColor &b)
{
    return labDistance(lab(a), lab(b));
}

QColor pickTraceColour(QRandomGenerator &random, const QColor &background, const QList<QColor> &shown)
{
    std::vector<std::array<double, 3>> shownLab;
    shownLab.reserve(static_cast<std::size_t>(shown.size()));
    for (const QColor &other : shown)
        shownLab.push_back(lab(other));
    QColor best;
    double bestDistance = -1.0;
    // Some colour always reads: black or white stand at least 4.5 : 1 from
    // any background. Random ones do within a few attempts on any but a
    // background of middle grey; the bound only keeps that case finite.
    constexpr int kMostAttempts = 100000;
    for (int attempt = 0; attempt < kTraceColourAttempts || (!best.isValid() && attempt < kMostAttempts); ++attempt) {
        const QColor colour = randomColour(random);
        if (contrastRatio(colour, background) < kMinTraceContrast)
            continue;
        const std::array<double, 3> colourLab = lab(colour);
        double nearest = std::numeric_limits<double>::infinity();
        for (const std::array<double, 3> &other : shownLab)
            nearest = std::min(nearest, labDistance(colourLab, other));
        if (nearest >= kMinTraceDistance)
            return colour;
        if (nearest > bestDistance) {
            best = colour;
            bestDistance = nearest;
        }
    }
    if (!best.isValid())
        best = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                             : QColor(Qt::white);
    return best;
}
