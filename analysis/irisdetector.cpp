#include "irisdetector.h"
#include "irislocator.h"

#include <QDebug>
#include <QImage>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using Contour = std::vector<cv::Point>;

// Photographs smaller than this on either side, or more than this many times taller than wide,
// hold no measurable eye; the limit also keeps the 320-wide copy of a sliver from growing huge.
constexpr int kMinSide = 64;
constexpr int kMaxTallness = 8;

// The grey copy every detector starts from; greyscale matrices are taken as they are.
bool greyCopy(const cv::Mat &image, cv::Mat &grey)
{
    if (image.empty() || image.total() == 0 || image.depth() != CV_8U)
        return false;
    switch (image.channels()) {
    case 1:
        grey = image.clone();
        return true;
    case 3:
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
        return true;
    case 4:
        cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY);
        return true;
    default:
        return false;
    }
}

bool measurable(const cv::Mat &grey)
{
    return grey.cols >= kMinSide && grey.rows >= kMinSide && grey.rows <= grey.cols * kMaxTallness;
}

struct ClassicResult
{
    enum Stage { GaveUp, Collapsed, Found };
    Stage stage = GaveUp;
    IrisPlacement placement;
    cv::Point2f irisCentre;
};

// The classic detector's pupil: the dark region in the grey range nearest the middle of a
// 320-wide copy. Also hands back that copy with the pupil filled, for the iris search.
bool classicPupil(const cv::Mat &grey, IrisPlacement &p, cv::Mat *filledCopy = nullptr)
{
    if (!measurable(grey))
        return false;
    const float s = 320.0f / float(grey.cols);
    cv::Mat small;
    cv::resize(grey, small, cv::Size(0, 0), s, s, cv::INTER_LINEAR);

    cv::Mat dark;
    cv::inRange(small, cv::Scalar(30, 30, 30, 0), cv::Scalar(80, 80, 80, 0), dark);
    if (dark.empty())
        return false;
    std::vector<Contour> contours;
    cv::findContours(dark, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE, cv::Point(0, 0));
    std::vector<Contour> kept;
    for (const Contour &c : contours)
        if (cv::contourArea(c) > 50)
            kept.push_back(c);
    if (kept.size() < 2)
        return false;

    std::vector<cv::Point2d> centroids;
    for (const Contour &c : kept) {
        const cv::Moments m = cv::moments(c);
        centroids.emplace_back(m.m10 / m.m00, m.m01 / m.m00);
    }
    const int best = IrisDetector::nearestToCentre(centroids, cv::Point(small.cols / 2, small.rows / 2));
    if (best < 0)
        return false;
    const Contour &pupil = kept[size_t(best)];

    if (filledCopy) {
        *filledCopy = small.clone();
        cv::drawContours(*filledCopy, std::vector<Contour>{pupil}, -1, cv::Scalar(0, 0, 0, 0), -1, cv::LINE_8,
                         cv::noArray(), INT_MAX, cv::Point(0, 0));
    }
    const cv::Moments pm = cv::moments(pupil, true);
    p.centre = cv::Point2f(float(pm.m10 / pm.m00 / s), float(pm.m01 / pm.m00 / s));
    p.pupilRadius = IrisDetector::pupilRadiusFromArea(pm.m00, s);
    return true;
}

ClassicResult classicOnGrey(const cv::Mat &grey)
{
    ClassicResult out;
    cv::Mat filled;
    if (!classicPupil(grey, out.placement, &filled))
        return out;
    const float s = 320.0f / float(grey.cols);
    IrisPlacement &p = out.placement;

    cv::Mat edges, blurred;
    cv::Canny(filled, edges, 5, 70, 3, false);
    cv::GaussianBlur(edges, blurred, cv::Size(7, 7), 0, 0);
    float radius = 0;
    for (int param2 = 80; param2 <= 150; ++param2) {
        std::vector<cv::Vec3f> circles;
        cv::HoughCircles(blurred, circles, cv::HOUGH_GRADIENT, 2, grey.rows / 4, 30, param2, 100, 130);
        if (circles.size() == 1) {
            radius = circles[0][2];
            out.irisCentre = cv::Point2f(circles[0][0] / s, circles[0][1] / s);
            break;
        }
    }
    p.irisRadius = int(radius / s);
    p.wreathRadius = IrisDetector::wreathRadiusFor(p.pupilRadius, p.irisRadius);
    out.stage = radius > 0 ? ClassicResult::Found : ClassicResult::Collapsed;
    return out;
}

// A placement this sure needs no second opinion.
constexpr double kSure = 0.9;

// ---- measurements on a reduced, smoothed grey copy shared by the check and the fallback

constexpr double kWorkSide = 512.0;

struct Work
{
    cv::Mat g;   // CV_32F, lightly smoothed
    cv::Mat g8;  // the same as 8 bits
    cv::Mat soft; // CV_32F, smoothed more, for the iris edge
    double k = 1; // work pixels per photograph pixel
};

Work makeWork(const cv::Mat &grey)
{
    Work w;
    // A whole-number reduction: area averaging by an integer factor is several times faster
    // than by an arbitrary one, and the detector does not mind a copy a little under 512.
    const int factor = int(std::ceil(std::max(grey.cols, grey.rows) / kWorkSide));
    cv::Mat reduced;
    if (factor > 1)
        cv::resize(grey, reduced, cv::Size(grey.cols / factor, grey.rows / factor), 0, 0, cv::INTER_AREA);
    else
        reduced = grey;
    w.k = double(reduced.cols) / grey.cols;
    cv::GaussianBlur(reduced, w.g8, cv::Size(0, 0), 1.0);
    w.g8.convertTo(w.g, CV_32F);
    cv::GaussianBlur(w.g, w.soft, cv::Size(0, 0), 2.0);
    return w;
}

// Bilinear sample; NaN outside the picture.
float sample(const cv::Mat &g, double x, double y)
{
    if (x < 0 || y < 0 || x > g.cols - 1.001 || y > g.rows - 1.001)
        return std::numeric_limits<float>::quiet_NaN();
    const int x0 = int(x), y0 = int(y);
    const float fx = float(x - x0), fy = float(y - y0);
    const float *r0 = g.ptr<float>(y0), *r1 = g.ptr<float>(y0 + 1);
    return (r0[x0] * (1 - fx) + r0[x0 + 1] * fx) * (1 - fy) + (r1[x0] * (1 - fx) + r1[x0 + 1] * fx) * fy;
}

cv::Point2d direction(double degrees)
{
    const double a = degrees * CV_PI / 180.0;
    return {std::cos(a), -std::sin(a)}; // counter-clockwise on the screen
}

double median(std::vector<float> v)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](float x) { return std::isnan(x); }), v.end());
    if (v.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// ---- the fallback detector



struct Circle
{
    cv::Point2d c;
    double r = 0;
    double quality = 0;
};

// Least-squares circle through points (Kåsa). Points far from the median distance to `hint` go
// first (reflexes, fibres), then the worst-fitting points are dropped twice.
bool fitCircle(const std::vector<cv::Point2d> &all, cv::Point2d hint, Circle &out)
{
    std::vector<float> dist;
    for (const cv::Point2d &q : all)
        dist.push_back(float(std::hypot(q.x - hint.x, q.y - hint.y)));
    std::vector<float> sorted = dist;
    if (sorted.size() < 6)
        return false;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double med = sorted[sorted.size() / 2];
    std::vector<cv::Point2d> pts;
    for (size_t i = 0; i < all.size(); ++i)
        if (std::abs(dist[i] - med) <= std::max(2.0, med * 0.15))
            pts.push_back(all[i]);
    for (int round = 0; round < 3; ++round) {
        if (pts.size() < 6)
            return false;
        double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0, sxz = 0, syz = 0, sz = 0;
        for (const cv::Point2d &q : pts) {
            const double z = q.x * q.x + q.y * q.y;
            sx += q.x, sy += q.y, sxx += q.x * q.x, syy += q.y * q.y, sxy += q.x * q.y;
            sxz += q.x * z, syz += q.y * z, sz += z;
        }
        const double n = double(pts.size());
        cv::Matx33d A(sxx, sxy, sx, sxy, syy, sy, sx, sy, n);
        cv::Vec3d b(-sxz, -syz, -sz), x;
        if (!cv::solve(A, b, x, cv::DECOMP_SVD))
            return false;
        const cv::Point2d c(-x[0] / 2, -x[1] / 2);
        const double r2 = c.x * c.x + c.y * c.y - x[2];
        if (r2 <= 0)
            return false;
        out.c = c;
        out.r = std::sqrt(r2);
        const double tol = std::max(1.0, out.r * 0.04) * (3 - round);
        std::vector<cv::Point2d> keep;
        for (const cv::Point2d &q : pts)
            if (std::abs(std::hypot(q.x - c.x, q.y - c.y) - out.r) <= tol)
                keep.push_back(q);
        out.quality = double(keep.size());
        if (keep.size() == pts.size())
            return true;
        pts.swap(keep);
    }
    return true;
}

// Where along each ray from `c`, between rMin and rMax, the picture steps up most from dark to
// light and stays light: a thin bright line (the ring light's reflex in the pupil, a fibre)
// falls back behind its rise and does not count as an edge. With the pupil's grey `dark` and the
// iris's grey `light` known, a step must start near the pupil's grey and end near the iris's,
// which leaves out the collarette (starting too light) and reflexes (ending far too light).
std::vector<cv::Point2d> risingEdges(const cv::Mat &g, cv::Point2d c, double rMin, double rMax, int rays,
                                     double minRise, double dark = -1, double light = -1)
{
    const bool gated = dark >= 0 && light > dark;
    const double maxInner = dark + 0.5 * (light - dark);
    const double maxOuter = light + std::max(40.0, 0.5 * light);
    std::vector<cv::Point2d> pts;
    const double step = 0.5;
    const int n = int((rMax - rMin) / step) + 1;
    const int pad = 10; // 5 pixels either side
    std::vector<float> prof(size_t(n + 2 * pad));
    auto mean = [&](int from, int to) {
        float sum = 0;
        for (int j = from; j <= to; ++j)
            sum += prof[size_t(j)];
        return sum / float(to - from + 1);
    };
    for (int i = 0; i < rays; ++i) {
        const cv::Point2d d = direction(360.0 * i / rays);
        for (int j = 0; j < n + 2 * pad; ++j) {
            const double r = rMin + (j - pad) * step;
            prof[size_t(j)] = sample(g, c.x + d.x * r, c.y + d.y * r);
        }
        double best = minRise, bestR = -1;
        for (int j = pad; j < n + pad; ++j) {
            const float inner = mean(j - 5, j - 2);
            const float outer = std::min(mean(j + 2, j + 5), mean(j + 6, j + 9));
            const float rise = outer - inner;
            if (gated && (inner > maxInner || outer > maxOuter || outer < maxInner))
                continue;
            if (!std::isnan(rise) && rise > best) {
                best = rise;
                bestR = rMin + (j - pad) * step;
            }
        }
        if (bestR > 0)
            pts.emplace_back(c.x + d.x * bestR, c.y + d.y * bestR);
    }
    return pts;
}

// The pupil's circle from a rough centre and radius, fitted to the steepest dark-to-light step on
// each ray, twice; rays caught by a reflex or a fibre are dropped by the fit.
bool refinePupil(const Work &w, cv::Point2d c, double r0, Circle &out)
{
    const int margin = int(r0 * 2.2) + 6;
    const cv::Rect roi = cv::Rect(int(c.x) - margin, int(c.y) - margin, 2 * margin + 1, 2 * margin + 1) &
                         cv::Rect(0, 0, w.g.cols, w.g.rows);
    if (roi.width < 8 || roi.height < 8)
        return false;
    const cv::Mat local = w.g(roi);
    cv::Point2d lc(c.x - roi.x, c.y - roi.y);
    std::vector<float> inside, outside;
    for (int i = 0; i < 36; ++i) {
        const cv::Point2d d = direction(10.0 * i);
        for (double f : {0.15, 0.3, 0.45})
            inside.push_back(sample(local, lc.x + d.x * r0 * f, lc.y + d.y * r0 * f));
        for (double f : {1.5, 1.8, 2.1})
            outside.push_back(sample(local, lc.x + d.x * r0 * f, lc.y + d.y * r0 * f));
    }
    const double dark = median(inside), light = median(outside);
    double r = r0;
    Circle fit;
    for (int pass = 0; pass < 2; ++pass) {
        const double reach = pass == 0 ? 0.4 : 0.15;
        const auto pts = risingEdges(local, lc, r * (1 - reach), r * (1 + reach), 72, 3.0, dark, light);
        if (!fitCircle(pts, lc, fit) || fit.r < 2 || fit.quality < 72 * 0.3)
            return false;
        lc = fit.c;
        r = fit.r;
    }
    out.c = cv::Point2d(fit.c.x + roi.x, fit.c.y + roi.y);
    out.r = fit.r;
    out.quality = fit.quality / 72.0;
    return true;
}

struct Blob
{
    cv::Point2d c;
    double r = 0;
    double score = 0;
};


// Dark, compact, round regions at a range of darkness levels, best first. The levels are taken
// twice: on the lightly smoothed picture, and on one smoothed enough to melt dark fibres and
// crypts into the iris around them, where a pupil greyed by reflections is still the darkest
// round place.
std::vector<Blob> pupilCandidates(const Work &w)
{
    const int side = std::min(w.g8.cols, w.g8.rows);
    const double minR = std::max(3.0, side * 0.012), maxR = side * 0.4;
    cv::Mat melted;
    cv::GaussianBlur(w.g8, melted, cv::Size(0, 0), std::max(2.0, side * 0.01));

    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5));
    const cv::Point2d middle(w.g8.cols / 2.0, w.g8.rows / 2.0);
    const double halfDiag = std::hypot(middle.x, middle.y);
    std::vector<Blob> blobs;
    for (const cv::Mat *source : std::initializer_list<const cv::Mat *>{&w.g8, &melted}) {
        const cv::Mat &g8 = *source;
        int hist[256] = {};
        for (int y = 0; y < g8.rows; ++y) {
            const uchar *row = g8.ptr<uchar>(y);
            for (int x = 0; x < g8.cols; ++x)
                ++hist[row[x]];
        }
        // Levels evenly spaced from the darkest pixels to the median: dark corners or lashes
        // that take a large share of the picture must not make the steps too coarse.
        auto percentile = [&](double q) {
            double acc = 0;
            int t = 0;
            while (t < 255 && (acc += hist[t]) < q * double(g8.total()))
                ++t;
            return t;
        };
        const int lo = percentile(0.001), hi = percentile(0.5);
        std::vector<int> levels;
        for (int i = 1; i <= 14; ++i) {
            const int t = lo + (hi - lo) * i / 15;
            if (levels.empty() || t != levels.back())
                levels.push_back(t);
        }
        for (int t : levels) {
            cv::Mat mask;
            cv::threshold(g8, mask, t, 255, cv::THRESH_BINARY_INV);
            cv::morphologyEx(mask, mask, cv::MORPH_OPEN, kernel);
            // Every dark region's outline, also of those lying in a hole of another (a pupil
            // inside a dark limbal ring).
            std::vector<Contour> contours;
            std::vector<cv::Vec4i> hierarchy;
            cv::findContours(mask, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
            for (size_t ci = 0; ci < contours.size(); ++ci) {
                if (hierarchy[ci][3] >= 0)
                    continue; // the outline of a hole
                const Contour &c = contours[ci];
                if (c.size() < 8)
                    continue; // specks
                const cv::Rect box = cv::boundingRect(c);
                if (box.x <= 1 || box.y <= 1 || box.br().x >= g8.cols - 1 || box.br().y >= g8.rows - 1)
                    continue; // dark corners and lids reach the frame; a pupil does not
                Contour hull;
                cv::convexHull(c, hull);
                const double hullArea = cv::contourArea(hull);
                const double r = std::sqrt(hullArea / CV_PI);
                if (r < minR || r > maxR)
                    continue;
                const double solidity = cv::contourArea(c) / std::max(hullArea, 1.0);
                cv::Point2f ec;
                float er;
                cv::minEnclosingCircle(hull, ec, er);
                const double roundness = hullArea / (CV_PI * double(er) * er);
                if (roundness < 0.55 || solidity < 0.7)
                    continue;
                const cv::Moments m = cv::moments(hull);
                const cv::Point2d centre(m.m10 / m.m00, m.m01 / m.m00);
                std::vector<float> in, out;
                for (int i = 0; i < 24; ++i) {
                    const cv::Point2d d = direction(15.0 * i);
                    for (double f : {0.2, 0.45, 0.7})
                        in.push_back(sample(w.g, centre.x + d.x * r * f, centre.y + d.y * r * f));
                    for (double f : {1.35, 1.6, 1.9})
                        out.push_back(sample(w.g, centre.x + d.x * r * f, centre.y + d.y * r * f));
                }
                const double contrast = median(out) - median(in);
                if (!(contrast > 6.0))
                    continue;
                const double dc = std::hypot(centre.x - middle.x, centre.y - middle.y) / halfDiag;
                Blob b;
                b.c = centre;
                b.r = r;
                b.score = roundness * roundness * solidity * contrast * std::sqrt(r) * (1.0 - 0.6 * dc * dc);
                blobs.push_back(b);
            }
        }
    }
    std::sort(blobs.begin(), blobs.end(), [](const Blob &a, const Blob &b) { return a.score > b.score; });
    // One entry per place: the same pupil turns up at several darkness levels.
    std::vector<Blob> distinct;
    for (const Blob &b : blobs) {
        bool seen = false;
        for (const Blob &d : distinct)
            seen = seen || (std::hypot(b.c.x - d.c.x, b.c.y - d.c.y) < std::max(b.r, d.r) * 0.5 &&
                            std::max(b.r, d.r) < std::min(b.r, d.r) * 1.4);
        if (!seen)
            distinct.push_back(b);
        if (distinct.size() == 8)
            break;
    }
    return distinct;
}

// The iris edge around a pupil: the radius on each side where the mean brightness of the arcs
// rises most steeply, the two sides allowed to differ as much as an off-centre pupil makes them.
bool findLimbus(const Work &w, const Circle &pupil, double &radius, cv::Point2d &centre, double &strength)
{
    const cv::Mat &g = w.soft;
    const double rMin = std::max(pupil.r * 1.3, pupil.r + 4), rMax = std::min(pupil.r * 6.5, std::max(g.cols, g.rows) * 0.8);
    if (rMax <= rMin + 6)
        return false;
    const int n = int(rMax - rMin) + 1;
    const int pad = 2;
    // Per side, the rise at each radius is a trimmed mean over the rays: lashes or a spot across
    // a few rays do not move it.
    std::vector<double> side[2];
    std::vector<float> profile(size_t(n + 2 * pad));
    for (int s = 0; s < 2; ++s) {
        std::vector<std::vector<float>> rises(static_cast<size_t>(n));
        for (double d = -30; d <= 15.01; d += 2.5) {
            const cv::Point2d dir = direction(s == 0 ? d : 180.0 - d);
            for (int j = 0; j < n + 2 * pad; ++j) {
                const double r = rMin + j - pad;
                profile[size_t(j)] = sample(g, pupil.c.x + dir.x * r, pupil.c.y + dir.y * r);
            }
            for (int j = 0; j < n; ++j) {
                const float rise = profile[size_t(j + 2 * pad)] - profile[size_t(j)];
                if (!std::isnan(rise))
                    rises[size_t(j)].push_back(rise);
            }
        }
        side[s].assign(size_t(n), std::numeric_limits<double>::quiet_NaN());
        for (int j = 0; j < n; ++j) {
            std::vector<float> &v = rises[size_t(j)];
            if (v.size() < 8)
                continue;
            std::sort(v.begin(), v.end());
            const size_t cut = v.size() / 4;
            double sum = 0;
            for (size_t i = cut; i < v.size() - cut; ++i)
                sum += v[i];
            side[s][size_t(j)] = sum / double(v.size() - 2 * cut);
        }
    }
    double best = 0;
    int bestR = -1, bestL = -1;
    for (int i = 0; i < n; ++i) {
        const double dr = side[0][size_t(i)];
        for (int j = 0; j < n; ++j) {
            const double dl = side[1][size_t(j)];
            const double ri = rMin + i, li = rMin + j;
            double score;
            if (std::isnan(dr) && std::isnan(dl))
                continue;
            if (std::isnan(dr) || std::isnan(dl)) {
                if (i != j)
                    continue; // one side out of the picture: the other side alone
                score = std::isnan(dr) ? dl : dr;
            } else {
                if (std::abs(ri - li) > 0.25 * (ri + li) / 2)
                    continue;
                score = (dr + dl) / 2;
            }
            if (score > best) {
                best = score;
                bestR = i;
                bestL = j;
            }
        }
    }
    if (bestR < 0)
        return false;
    const double rr = rMin + bestR, rl = rMin + bestL;
    radius = (rr + rl) / 2;
    centre = cv::Point2d(pupil.c.x + (rr - rl) / 2, pupil.c.y);
    strength = best;
    return true;
}

bool fallbackOnGrey(const cv::Mat &grey, const Work &w, IrisPlacement &result)
{
    if (!measurable(grey))
        return false;
    double bestScore = 0;
    bool found = false;
    std::vector<Blob> scored;
    for (const Blob &b : pupilCandidates(w)) {
        Circle pupil;
        if (!refinePupil(w, b.c, b.r, pupil))
            continue;
        if (std::hypot(pupil.c.x - b.c.x, pupil.c.y - b.c.y) > b.r * 0.5 || pupil.r > b.r * 1.6 || pupil.r < b.r * 0.5)
            continue;
        double irisR = 0, strength = 0;
        cv::Point2d irisC;
        if (!findLimbus(w, pupil, irisR, irisC, strength) || strength < 4.0)
            continue;
        const double score = b.score * pupil.quality * strength;
        scored.push_back({pupil.c, pupil.r, score});
        if (score > bestScore) {
            bestScore = score;
            found = true;
            result.centre = cv::Point2f(float(pupil.c.x / w.k), float(pupil.c.y / w.k));
            result.pupilRadius = int(pupil.r / w.k);
            result.irisRadius = int(irisR / w.k);
            result.wreathRadius = IrisDetector::wreathRadiusFor(result.pupilRadius, result.irisRadius);
        }
    }
    // A pattern of many alike dark spots is no eye: the pupil must stand out from every other
    // candidate elsewhere in the picture.
    if (found) {
        const cv::Point2d c(result.centre.x * w.k, result.centre.y * w.k);
        const double r = result.pupilRadius * w.k;
        for (const Blob &b : scored)
            if (std::hypot(b.c.x - c.x, b.c.y - c.y) > std::max(r, b.r) && b.score >= bestScore * 0.75)
                return false;
    }
    return found;
}

} // namespace

cv::Mat QImageToCvMat(const QImage &image, bool clone)
{
    // The pixels are only read; OpenCV's constructors take a non-const pointer.
    uchar *bits = const_cast<uchar *>(image.constBits());
    const size_t step = size_t(image.bytesPerLine());
    switch (image.format()) {
    case QImage::Format_Indexed8: {
        cv::Mat m(image.height(), image.width(), CV_8UC1, bits, step);
        return clone ? m.clone() : m;
    }
    case QImage::Format_RGB32: {
        if (!clone)
            qDebug() << "QImageToCvMat() - Conversion requires cloning because we use a temporary QImage";
        const cv::Mat view(image.height(), image.width(), CV_8UC4, bits, step);
        cv::Mat m;
        cv::cvtColor(view, m, cv::COLOR_BGRA2BGR);
        return m;
    }
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: {
        cv::Mat m(image.height(), image.width(), CV_8UC4, bits, step);
        return clone ? m.clone() : m;
    }
    case QImage::Format_RGB888: {
        if (!clone)
            qDebug() << "QImageToCvMat() - Conversion requires cloning because we use a temporary QImage";
        QImage swapped = image.rgbSwapped();
        return cv::Mat(swapped.height(), swapped.width(), CV_8UC3, swapped.bits(), size_t(swapped.bytesPerLine()))
            .clone();
    }
    default:
        qDebug() << "QImage format not handled in switch:" << image.format();
        return cv::Mat();
    }
}

void IrisDetector::findCenter(cv::Mat &image, cv::Point_<float> &centre, int &pupilRadius, int &irisRadius,
                              int &wreathRadius)
{
    cv::Mat grey;
    if (!greyCopy(image, grey))
        return;
    const ClassicResult r = classicOnGrey(grey);
    if (r.stage == ClassicResult::GaveUp)
        return;
    centre = r.placement.centre;
    pupilRadius = r.placement.pupilRadius;
    irisRadius = r.placement.irisRadius;
    wreathRadius = r.placement.wreathRadius;
}

bool IrisDetector::classic(const cv::Mat &image, IrisPlacement &result, cv::Point2f *irisCentre)
{
    cv::Mat grey;
    if (!greyCopy(image, grey))
        return false;
    const ClassicResult r = classicOnGrey(grey);
    if (r.stage != ClassicResult::Found)
        return false;
    result = r.placement;
    if (irisCentre)
        *irisCentre = r.irisCentre;
    return true;
}

bool IrisDetector::fallback(const cv::Mat &image, IrisPlacement &result)
{
    cv::Mat grey;
    if (!greyCopy(image, grey) || !measurable(grey))
        return false;
    IrisPlacement p;
    if (!fallbackOnGrey(grey, makeWork(grey), p))
        return false;
    result = p;
    return true;
}

IrisDetector::Outcome IrisDetector::place(const cv::Mat &image)
{
    Outcome out;
    try {
        const IrisLocator locator(image);
        if (!locator.usable())
            return out;
        std::vector<IrisLocator::Candidate> found = locator.locate(10, kSure);
        std::vector<Method> methods(found.size(), LimbusFirst);
        cv::Mat grey;
        const double first = found.empty() ? 0.0 : found.front().confidence;
        if (first < kSure && greyCopy(image, grey) && measurable(grey)) {
            // Second opinions, measured by the same rules, whenever the first answer is not sure:
            // the pupils that suit grey photographs.
            IrisPlacement p;
            IrisLocator::Candidate k;
            if (classicPupil(grey, p) &&
                locator.measurePupil(cv::Point2d(p.centre.x, p.centre.y), std::max(p.pupilRadius, 2), k)) {
                found.push_back(k);
                methods.push_back(Classic);
            }
            if (fallbackOnGrey(grey, makeWork(grey), p) &&
                locator.measurePupil(cv::Point2d(p.centre.x, p.centre.y), std::max(p.pupilRadius, 2), k)) {
                found.push_back(k);
                methods.push_back(Fallback);
            }
            // Methods that agree make each other surer.
            for (size_t i = 0; i < found.size(); ++i)
                for (size_t j = 0; j < found.size(); ++j) {
                    const EyeCircles &a = found[i].circles, &b = found[j].circles;
                    if (methods[i] != methods[j] &&
                        std::hypot(a.pupilCentre.x - b.pupilCentre.x, a.pupilCentre.y - b.pupilCentre.y) <
                            0.05 * a.irisRadius &&
                        std::abs(a.pupilRadius - b.pupilRadius) < 0.05 * a.irisRadius &&
                        std::abs(a.irisRadius - b.irisRadius) < 0.05 * a.irisRadius) {
                        found[i].evidence.agreement = true;
                        found[i].confidence = PlacementConfidence::of(found[i].evidence);
                    }
                }
        }
        size_t best = found.size();
        for (size_t i = 0; i < found.size(); ++i)
            if (best == found.size() || found[i].confidence > found[best].confidence)
                best = i;
        // The pupil is the innermost dark circle: where another answer, sure enough to apply,
        // puts a clearly smaller pupil in the same iris, the larger circle is a ring of the iris
        // (the collarette round a darker pupillary zone).
        for (size_t i = 0; best < found.size() && i < found.size(); ++i) {
            const EyeCircles &a = found[best].circles, &b = found[i].circles;
            if (found[i].confidence >= PlacementConfidence::applyThreshold && b.pupilRadius < 0.85 * a.pupilRadius &&
                std::hypot(a.irisCentre.x - b.irisCentre.x, a.irisCentre.y - b.irisCentre.y) < 0.1 * a.irisRadius &&
                std::abs(a.irisRadius - b.irisRadius) < 0.1 * a.irisRadius)
                best = i;
        }
        if (best == found.size() || found[best].confidence < PlacementConfidence::notAnEyeBelow)
            return out;
        const EyeCircles &c = found[best].circles;
        out.notAnEye = false;
        out.confidence = found[best].confidence;
        out.method = methods[best];
        out.evidence = found[best].evidence;
        out.placement.centre = cv::Point2f(float(c.pupilCentre.x), float(c.pupilCentre.y));
        out.placement.pupilRadius = int(std::lround(c.pupilRadius));
        out.placement.irisRadius = int(std::lround(c.irisRadius));
        out.placement.wreathRadius = wreathRadiusFor(out.placement.pupilRadius, out.placement.irisRadius);
        return out;
    } catch (const cv::Exception &e) {
        // A picture OpenCV cannot work on is an eye left as it was, not a crash.
        qDebug() << "Iris detection failed:" << e.what();
        return Outcome();
    }
}

bool IrisDetector::place(const cv::Mat &image, IrisPlacement &result, Method *used)
{
    const Outcome o = place(image);
    if (used)
        *used = o.applies() ? o.method : None;
    if (!o.applies())
        return false;
    result = o.placement;
    return true;
}

cv::Mat IrisDetector::matrixFor(const QImage &photo)
{
    if (photo.isNull())
        return cv::Mat();
    switch (photo.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
        return QImageToCvMat(photo, true);
    default:
        // Palette indexes are no brightness, and greyscale and deeper formats have no row in the
        // conversion table: all go through 32-bit RGB.
        return QImageToCvMat(photo.convertToFormat(QImage::Format_RGB32), true);
    }
}

QImage IrisDetector::workingCopy(const QImage &photo)
{
    if (photo.isNull() || qMax(photo.width(), photo.height()) <= largestWorkingSide)
        return photo;
    return photo.scaled(QSize(largestWorkingSide, largestWorkingSide), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int IrisDetector::pupilRadiusFromArea(double area, float scale)
{
    return int(std::sqrt(area / 3.14159265359) / scale);
}

int IrisDetector::wreathRadiusFor(int pupilRadius, int irisRadius)
{
    return pupilRadius + int((irisRadius - pupilRadius) * wreathRatio);
}

int IrisDetector::nearestToCentre(const std::vector<cv::Point2d> &points, cv::Point centre)
{
    double best = 5000;
    int index = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        const cv::Point2d d2 = points[i] - cv::Point2d(centre);
        const double d = cv::norm(cv::Vec2d(d2.x, d2.y), cv::NORM_L2);
        if (d < best) {
            best = d;
            index = int(i);
        }
    }
    return index;
}
