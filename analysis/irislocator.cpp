#include "irislocator.h"

#include <QtGlobal>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kWorkSide = 512.0;   // the work copy's longest side, at most
constexpr double kCoarseSide = 128.0; // the copy the iris edge is first searched on
constexpr double kPupilScale = 28.0;  // iris radius, in pixels of the copy the pupil is searched on
constexpr int kPupilRays = 48;   // rays across the pupil's edge when it is refined
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// std::hypot guards against overflow these sizes never reach, at several times the cost.
inline double distance(double dx, double dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

// Directions counter-clockwise from 3 o'clock, as the chart counts them, on a screen whose y
// grows downwards.
cv::Point2d direction(double degrees)
{
    const double a = degrees * CV_PI / 180.0;
    return {std::cos(a), -std::sin(a)};
}

// Bilinear sample of an 8-bit, one-channel matrix; NaN outside.
float sample8(const cv::Mat &m, double x, double y)
{
    if (!(x >= 0 && y >= 0 && x <= m.cols - 1.001 && y <= m.rows - 1.001))
        return kNaN;
    const int x0 = int(x), y0 = int(y);
    const float fx = float(x - x0), fy = float(y - y0);
    const uchar *r0 = m.ptr<uchar>(y0), *r1 = m.ptr<uchar>(y0 + 1);
    return (r0[x0] * (1 - fx) + r0[x0 + 1] * fx) * (1 - fy) + (r1[x0] * (1 - fx) + r1[x0 + 1] * fx) * fy;
}

double median(std::vector<float> v)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](float x) { return std::isnan(x); }), v.end());
    if (v.empty())
        return kNaN;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double percentile(std::vector<float> v, double q)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](float x) { return std::isnan(x); }), v.end());
    if (v.empty())
        return kNaN;
    const size_t i = std::min(v.size() - 1, size_t(q * double(v.size())));
    std::nth_element(v.begin(), v.begin() + long(i), v.end());
    return v[i];
}

// The brightest of the colour channels: a pupil greyed by a flash stays grey, while even a dark
// brown iris keeps its red, so the pupil stands out more here than in plain brightness.
cv::Mat brightestChannel(const cv::Mat &m)
{
    if (m.channels() == 1)
        return m;
    std::vector<cv::Mat> ch;
    cv::split(m, ch);
    cv::Mat out;
    cv::max(ch[0], ch[1], out);
    cv::max(out, ch[2], out);
    return out;
}

cv::Mat brightness(const cv::Mat &m)
{
    if (m.channels() == 1)
        return m;
    cv::Mat out;
    cv::cvtColor(m, out, m.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    return out;
}

struct Circle
{
    cv::Point2d c;
    double r = 0;
    double inliers = 0;
};

// Least-squares circle (Kåsa) through edge points, twice dropping the points that fit worst: rays
// caught by a reflex, a lash or a fibre do not pull the circle.
bool fitCircle(std::vector<cv::Point2d> pts, Circle &out, double band)
{
    for (int round = 0; round < 4; ++round) {
        if (pts.size() < 6)
            return false;
        double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0, sxz = 0, syz = 0, sz = 0;
        for (const cv::Point2d &q : pts) {
            const double z = q.x * q.x + q.y * q.y;
            sx += q.x, sy += q.y, sxx += q.x * q.x, syy += q.y * q.y, sxy += q.x * q.y;
            sxz += q.x * z, syz += q.y * z, sz += z;
        }
        const double n = double(pts.size());
        const cv::Matx33d A(sxx, sxy, sx, sxy, syy, sy, sx, sy, n);
        const cv::Vec3d b(-sxz, -syz, -sz);
        cv::Vec3d x;
        if (!cv::solve(A, b, x, cv::DECOMP_SVD))
            return false;
        const cv::Point2d c(-x[0] / 2, -x[1] / 2);
        const double r2 = c.x * c.x + c.y * c.y - x[2];
        if (!(r2 > 0))
            return false;
        out.c = c;
        out.r = std::sqrt(r2);
        const double tol = band * (4 - round);
        std::vector<cv::Point2d> keep;
        for (const cv::Point2d &q : pts)
            if (std::abs(distance(q.x - c.x, q.y - c.y) - out.r) <= tol)
                keep.push_back(q);
        out.inliers = double(keep.size());
        if (keep.size() == pts.size() && round > 0)
            return true;
        pts.swap(keep);
    }
    return pts.size() >= 6;
}

// The circle through three points; false when they lie on a line.
bool circleThrough(cv::Point2d a, cv::Point2d b, cv::Point2d c, Circle &out)
{
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::abs(d) < 1e-9)
        return false;
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    out.c = cv::Point2d((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                        (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d);
    out.r = distance(a.x - out.c.x, a.y - out.c.y);
    return true;
}

// The circle most edge points agree on: circles through three points at a time, the one with most
// points within `band` kept and refitted to them. Where a lid's shadow or lashes move a third of
// the points, a plain fit would split the difference; this one follows the rest. `hint` and
// `radius` bound the circles worth counting.
bool fitCircleConsensus(const std::vector<cv::Point2d> &pts, Circle &out, double band, cv::Point2d hint, double radius)
{
    const int n = int(pts.size());
    if (n < 6)
        return false;
    Circle best;
    int bestCount = 0;
    quint32 state = 2463534242u;
    auto next = [&]() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return int(state % quint32(n));
    };
    for (int it = 0; it < 60; ++it) {
        const int i = next(), j = next(), k = next();
        if (i == j || j == k || i == k)
            continue;
        Circle c;
        if (!circleThrough(pts[size_t(i)], pts[size_t(j)], pts[size_t(k)], c))
            continue;
        if (distance(c.c.x - hint.x, c.c.y - hint.y) > 0.5 * radius || c.r < 0.5 * radius || c.r > 1.6 * radius)
            continue;
        int count = 0;
        for (const cv::Point2d &q : pts)
            count += std::abs(distance(q.x - c.c.x, q.y - c.c.y) - c.r) <= band;
        if (count > bestCount) {
            bestCount = count;
            best = c;
        }
    }
    if (bestCount < 6)
        return fitCircle(pts, out, band);
    std::vector<cv::Point2d> inliers;
    for (const cv::Point2d &q : pts)
        if (std::abs(distance(q.x - best.c.x, q.y - best.c.y) - best.r) <= 1.5 * band)
            inliers.push_back(q);
    if (!fitCircle(inliers, out, band))
        return false;
    return true;
}

// The rise of a profile across index `j` (mean of `w` samples after minus mean of `w` before); NaN
// where a sample is missing.
float stepAt(const std::vector<float> &p, int w, int j)
{
    if (j - w < 0 || j + w >= int(p.size()))
        return kNaN;
    float in = 0, out = 0;
    for (int k = 1; k <= w; ++k) {
        in += p[size_t(j - k)];
        out += p[size_t(j + k)];
    }
    return (out - in) / float(w);
}

// The steepest rise of a profile (mean of `w` samples after minus mean of `w` before), with the
// samples of a reflection (NaN) kept out. Returns the index or -1.
int steepestRise(const std::vector<float> &p, int w, float &rise, float maxInner = 1e9f, float minOuter = -1e9f)
{
    int best = -1;
    rise = -1e9f;
    for (int j = w; j + w < int(p.size()); ++j) {
        float in = 0, out = 0;
        bool ok = true;
        for (int k = 1; k <= w && ok; ++k) {
            in += p[size_t(j - k)];
            out += p[size_t(j + k)];
            ok = !std::isnan(p[size_t(j - k)]) && !std::isnan(p[size_t(j + k)]);
        }
        if (!ok)
            continue;
        in /= float(w);
        out /= float(w);
        if (in > maxInner || out < minOuter)
            continue;
        if (out - in > rise) {
            rise = out - in;
            best = j;
        }
    }
    return best;
}

} // namespace

IrisLocator::IrisLocator(const cv::Mat &image)
{
    if (image.empty() || image.depth() != CV_8U || (image.channels() != 1 && image.channels() != 3 && image.channels() != 4))
        return;
    if (image.cols < 64 || image.rows < 64 || image.rows > image.cols * 8 || image.cols > image.rows * 8)
        return;
    m_full = image;
    // A whole-number reduction: area averaging by an integer factor is several times faster than
    // by any other.
    const int factor = int(std::ceil(std::max(image.cols, image.rows) / kWorkSide));
    cv::Mat work;
    if (factor > 1)
        cv::resize(image, work, cv::Size(image.cols / factor, image.rows / factor), 0, 0, cv::INTER_AREA);
    else
        work = image;
    m_k = double(work.cols) / image.cols;
    m_lum = brightness(work);
    m_bright = brightestChannel(work);

    const double c = std::min(1.0, kCoarseSide / std::max(work.cols, work.rows));
    cv::Mat coarse;
    if (c < 1)
        cv::resize(m_lum, coarse, cv::Size(0, 0), c, c, cv::INTER_AREA);
    else
        coarse = m_lum.clone();
    m_kc = double(coarse.cols) / work.cols;
    cv::GaussianBlur(coarse, m_coarse, cv::Size(0, 0), 1.0);

    const double minSide = std::min(work.cols, work.rows), maxSide = std::max(work.cols, work.rows);
    // An iris narrower than about a sixth of the picture's short side is a face or a scene, not
    // an eye photograph; one much larger than the picture cannot be placed.
    m_rMin = 0.08 * minSide;
    m_rMax = std::min(0.65 * minSide, 0.45 * maxSide);
    m_usable = true;
}

float IrisLocator::sampleChannel(double x, double y, bool brightest) const
{
    if (!(x >= 0 && y >= 0 && x <= m_full.cols - 1.001 && y <= m_full.rows - 1.001))
        return kNaN;
    const int x0 = int(x), y0 = int(y);
    const float fx = float(x - x0), fy = float(y - y0);
    const int n = m_full.channels();
    const uchar *r0 = m_full.ptr<uchar>(y0) + x0 * n, *r1 = m_full.ptr<uchar>(y0 + 1) + x0 * n;
    auto at = [&](int ch) {
        return (r0[ch] * (1 - fx) + r0[n + ch] * fx) * (1 - fy) + (r1[ch] * (1 - fx) + r1[n + ch] * fx) * fy;
    };
    if (n == 1)
        return at(0);
    const float b = at(0), g = at(1), r = at(2);
    if (brightest)
        return std::max(b, std::max(g, r));
    return 0.114f * b + 0.587f * g + 0.299f * r;
}

float IrisLocator::pupilSample(double x, double y) const
{
    return sampleChannel(x, y, true);
}

float IrisLocator::limbusSample(double x, double y) const
{
    return sampleChannel(x, y, false);
}

// Centres that many clear, nearly horizontal brightness steps point at: each step votes, against
// its direction, for every centre at a plausible radius, so the iris edge's sides and the pupil's
// all meet at the eye's centre while lids, lashes and brows, whose edges run mostly across, stay
// silent. Bright reflections are kept out, since their rims point the wrong way.
std::vector<cv::Point2d> IrisLocator::coarseCentres() const
{
    const cv::Mat &g = m_coarse;
    cv::Mat gx, gy;
    cv::Sobel(g, gx, CV_16S, 1, 0, 3);
    cv::Sobel(g, gy, CV_16S, 0, 1, 3);
    cv::Mat glare;
    cv::compare(g, 235, glare, cv::CMP_GE);
    cv::dilate(glare, glare, cv::Mat(), cv::Point(-1, -1), 2);

    std::vector<float> mags;
    mags.reserve(g.total() / 2);
    for (int y = 1; y < g.rows - 1; ++y) {
        const short *ax = gx.ptr<short>(y), *ay = gy.ptr<short>(y);
        for (int x = 1; x < g.cols - 1; ++x) {
            const float m = std::sqrt(float(ax[x]) * ax[x] + float(ay[x]) * ay[x]);
            if (std::abs(ax[x]) >= 0.5f * m && m > 0)
                mags.push_back(m);
        }
    }
    if (mags.size() < 50)
        return {};
    const float threshold = std::max(24.0f, float(percentile(mags, 0.85)));

    cv::Mat acc = cv::Mat::zeros(g.size(), CV_32F);
    const int rLo = 3, rHi = int(m_rMax * m_kc) + 1;
    for (int y = 1; y < g.rows - 1; ++y) {
        const short *ax = gx.ptr<short>(y), *ay = gy.ptr<short>(y);
        const uchar *gl = glare.ptr<uchar>(y);
        for (int x = 1; x < g.cols - 1; ++x) {
            if (gl[x])
                continue;
            const float m = std::sqrt(float(ax[x]) * ax[x] + float(ay[x]) * ay[x]);
            if (m < threshold || std::abs(ax[x]) < 0.5f * m)
                continue;
            const float ux = ax[x] / m, uy = ay[x] / m;
            const float w = std::min(m / threshold, 3.0f);
            for (int r = rLo; r <= rHi; ++r) {
                const int cx = int(cvRound(x - r * ux)), cy = int(cvRound(y - r * uy));
                if (cx < 0 || cy < 0 || cx >= g.cols || cy >= g.rows)
                    break;
                acc.at<float>(cy, cx) += w;
            }
        }
    }
    cv::GaussianBlur(acc, acc, cv::Size(0, 0), 2.0);

    std::vector<cv::Point2d> centres;
    const int suppress = std::max(4, int(m_rMin * m_kc * 0.6));
    double first = 0;
    for (int i = 0; i < 4; ++i) {
        double best;
        cv::Point at;
        cv::minMaxLoc(acc, nullptr, &best, nullptr, &at);
        if (best <= 0 || (i > 0 && best < 0.25 * first))
            break;
        if (i == 0)
            first = best;
        centres.emplace_back(at.x / m_kc, at.y / m_kc);
        cv::circle(acc, at, suppress, cv::Scalar(0), cv::FILLED);
    }
    return centres;
}

// The iris edge around a centre: per side, the radius where the mean brightness of the arcs
// rises most steeply; the two sides may differ by as much as an iris centre off the given
// centre makes them.
std::vector<IrisLocator::Limbus> IrisLocator::limbusAround(cv::Point2d centre, int keep) const
{
    const cv::Mat &g = m_coarse;
    const cv::Point2d c = centre * m_kc;
    const int rLo = std::max(4, int(m_rMin * m_kc)), rHi = int(m_rMax * m_kc) + 1;
    const int n = rHi - rLo + 1, pad = 3;
    if (n < 4)
        return {};
    std::vector<double> rise[2];
    std::vector<double> mean(size_t(n + 2 * pad));
    std::vector<int> count(size_t(n + 2 * pad));
    for (int s = 0; s < 2; ++s) {
        std::fill(mean.begin(), mean.end(), 0.0);
        std::fill(count.begin(), count.end(), 0);
        int rays = 0;
        for (double a = -40; a <= 30.01; a += 5, ++rays) {
            const cv::Point2d d = direction(s == 0 ? a : 180.0 - a);
            for (int j = 0; j < n + 2 * pad; ++j) {
                const double r = rLo + j - pad;
                const float v = sample8(g, c.x + d.x * r, c.y + d.y * r);
                if (!std::isnan(v)) {
                    mean[size_t(j)] += v;
                    ++count[size_t(j)];
                }
            }
        }
        rise[s].assign(size_t(n), std::numeric_limits<double>::quiet_NaN());
        auto m = [&](int j) {
            return count[size_t(j)] >= rays / 2 ? mean[size_t(j)] / count[size_t(j)] : std::numeric_limits<double>::quiet_NaN();
        };
        for (int i = 0; i < n; ++i) {
            const int j = i + pad;
            rise[s][size_t(i)] = (m(j + 1) + m(j + 2) + m(j + 3) - m(j - 1) - m(j - 2) - m(j - 3)) / 3.0;
        }
    }
    // The best pairs of radii, at most `keep` of them, told apart by more than 30 %.
    std::vector<Limbus> out;
    for (int round = 0; round < keep; ++round) {
        double best = 0;
        double bestRight = 0, bestLeft = 0;
        for (int i = 0; i < n; ++i) {
            const double dr = rise[0][size_t(i)];
            for (int j = 0; j < n; ++j) {
                const double dl = rise[1][size_t(j)];
                const double ri = rLo + i, li = rLo + j;
                double score;
                if (std::isnan(dr) && std::isnan(dl))
                    continue;
                if (std::isnan(dr) || std::isnan(dl)) {
                    if (i != j)
                        continue; // one side outside the picture: the other side alone
                    score = std::isnan(dr) ? dl : dr;
                } else {
                    if (std::abs(ri - li) > 0.25 * (ri + li) / 2 || dr <= 0 || dl <= 0)
                        continue;
                    score = (dr + dl) / 2;
                }
                if (score <= best)
                    continue;
                const double r = (ri + li) / 2;
                bool distinct = true;
                for (const Limbus &l : out)
                    distinct = distinct && std::abs(l.radius * m_kc - r) > 0.3 * std::min(r, l.radius * m_kc);
                if (!distinct)
                    continue;
                best = score;
                bestRight = ri;
                bestLeft = li;
            }
        }
        if (best <= 0)
            break;
        Limbus l;
        l.centre = cv::Point2d(c.x + (bestRight - bestLeft) / 2, c.y) / m_kc;
        l.radius = (bestRight + bestLeft) / 2 / m_kc;
        l.strength = best;
        out.push_back(l);
    }
    return out;
}

// The pupil inside an iris: on a copy of the iris about 80 pixels across, the circle near the
// iris centre with the strongest dark-to-light step around it, counted together with how much
// darker than the iris its inside is. Reflections are masked out of every ring.
bool IrisLocator::pupilInside(const Limbus &l, std::vector<std::pair<EyeCircles, double>> &out) const
{
    const double R = l.radius;
    // Small work copies of large photographs lose the pupil's edge: read the photograph itself.
    const bool fromFull = R < 36 && m_k < 1;
    const double srcScale = fromFull ? 1.0 / m_k : 1.0; // source pixels per work pixel
    const cv::Mat &whole = fromFull ? m_full : m_bright;
    const cv::Point2d cs = l.centre * srcScale;
    const double half = 1.1 * R * srcScale;
    const cv::Rect roi = cv::Rect(int(cs.x - half), int(cs.y - half), int(2 * half) + 1, int(2 * half) + 1) &
                         cv::Rect(0, 0, whole.cols, whole.rows);
    if (roi.width < 8 || roi.height < 8)
        return false;
    const double s = kPupilScale / (R * srcScale);
    cv::Mat patch;
    cv::resize(fromFull ? brightestChannel(whole(roi)) : whole(roi), patch, cv::Size(0, 0), s, s,
               s < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    cv::GaussianBlur(patch, patch, cv::Size(0, 0), 1.0);
    const cv::Point2d pc((cs.x - roi.x) * s, (cs.y - roi.y) * s);
    const double RP = kPupilScale;

    std::vector<float> irisRing;
    for (int i = 0; i < 48; ++i) {
        const cv::Point2d d = direction(7.5 * i);
        for (double f : {0.55, 0.7, 0.85})
            irisRing.push_back(sample8(patch, pc.x + d.x * RP * f, pc.y + d.y * RP * f));
    }
    double irisMedian = median(irisRing), irisHigh = percentile(irisRing, 0.9);
    if (std::isnan(irisMedian))
        return false;
    // A dim photograph of a dark iris leaves the pupil a few grey levels below it: stretch the
    // copy so that the darkest part of the iris's middle and the iris itself lie far apart.
    {
        std::vector<float> middle;
        for (int i = 0; i < 24; ++i) {
            const cv::Point2d d = direction(15.0 * i);
            for (double f : {0.0, 0.1, 0.2, 0.3, 0.45})
                middle.push_back(sample8(patch, pc.x + d.x * RP * f, pc.y + d.y * RP * f));
        }
        const double low = percentile(middle, 0.1);
        if (!std::isnan(low) && irisMedian - low < 60 && irisMedian > low) {
            const double gain = std::min(4.0, 90.0 / (irisMedian - low + 5.0));
            patch.convertTo(patch, CV_8U, gain, -gain * low + 20.0);
            irisMedian = (irisMedian - low) * gain + 20.0;
            irisHigh = (irisHigh - low) * gain + 20.0;
        }
    }
    // Reflections: far brighter than the iris; their rims hide the pupil's edge too.
    const double glareLevel = std::min(250.0, std::max(irisHigh + 20, irisMedian + 45));
    cv::Mat glare;
    cv::compare(patch, glareLevel, glare, cv::CMP_GE);
    cv::dilate(glare, glare, cv::Mat(), cv::Point(-1, -1), 2);
    // Above the iris's own brightness a sample says nothing more about a pupil's edge: halos of
    // reflections and lighter fibres count as iris.
    const uchar ceiling = cv::saturate_cast<uchar>(irisHigh);
    cv::min(patch, ceiling, patch);

    constexpr int kAngles = 16;
    const int rMax = int(0.8 * RP) + 3, rMin = std::max(2, int(0.1 * RP));
    std::vector<cv::Point> offsets(size_t(kAngles * (rMax + 1)));
    for (int r = 0; r <= rMax; ++r)
        for (int a = 0; a < kAngles; ++a) {
            const cv::Point2d d = direction(360.0 * a / kAngles);
            offsets[size_t(r * kAngles + a)] = cv::Point(int(cvRound(d.x * r)), int(cvRound(d.y * r)));
        }
    // Polar samples around each centre tried; -1 marks a reflection or the outside.
    cv::Mat padded;
    cv::copyMakeBorder(patch, padded, rMax + 1, rMax + 1, rMax + 1, rMax + 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::Mat glarePadded;
    cv::copyMakeBorder(glare, glarePadded, rMax + 1, rMax + 1, rMax + 1, rMax + 1, cv::BORDER_CONSTANT, cv::Scalar(255));
    cv::Mat values(padded.size(), CV_16S);
    for (int y = 0; y < padded.rows; ++y) {
        const uchar *v = padded.ptr<uchar>(y), *g = glarePadded.ptr<uchar>(y);
        short *o = values.ptr<short>(y);
        for (int x = 0; x < padded.cols; ++x)
            o[x] = g[x] ? short(-1) : short(v[x]);
    }
    const int stride = int(values.step1());
    std::vector<int> linear(offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i)
        linear[i] = offsets[i].y * stride + offsets[i].x;
    std::vector<short> polar(size_t((rMax + 1) * kAngles));
    std::vector<double> ring(size_t(rMax + 1)), steps(size_t(rMax + 1)), shares(size_t(rMax + 1)), scores(size_t(rMax + 1));
    auto evaluate = [&](int x0, int y0, double &bestScore, int &bestR) {
        bestScore = -1e9;
        bestR = -1;
        if (x0 < 0 || y0 < 0 || x0 >= patch.cols || y0 >= patch.rows)
            return;
        const short *origin = values.ptr<short>(y0 + rMax + 1) + x0 + rMax + 1;
        for (int r = 0; r <= rMax; ++r) {
            double sum = 0;
            int cnt = 0;
            for (int a = 0; a < kAngles; ++a) {
                const short v = origin[linear[size_t(r * kAngles + a)]];
                polar[size_t(r * kAngles + a)] = v;
                if (v >= 0) {
                    sum += v;
                    ++cnt;
                }
            }
            ring[size_t(r)] = cnt * 5 >= kAngles * 2 ? sum / cnt : std::numeric_limits<double>::quiet_NaN();
        }
        double inSum = 0, inWeight = 0;
        std::fill(steps.begin(), steps.end(), 0.0);
        std::fill(shares.begin(), shares.end(), 0.0);
        std::fill(scores.begin(), scores.end(), -1e9);
        for (int r = 1; r + 2 <= rMax; ++r) {
            if (!std::isnan(ring[size_t(r - 1)])) {
                inSum += ring[size_t(r - 1)] * std::max(r - 1, 1);
                inWeight += std::max(r - 1, 1);
            }
            if (r < rMin || r > int(0.8 * RP) || inWeight <= 0)
                continue;
            // The step on every ray: a pupil's edge rises all round, a patch of texture only here
            // and there.
            int n = 0, rising = 0;
            double sum = 0;
            for (int a = 0; a < kAngles; ++a) {
                const short i1 = polar[size_t((r - 1) * kAngles + a)], i2 = polar[size_t((r - 2) * kAngles + a)];
                const short o1 = polar[size_t((r + 1) * kAngles + a)], o2 = polar[size_t((r + 2) * kAngles + a)];
                if (i1 < 0 || i2 < 0 || o1 < 0 || o2 < 0)
                    continue;
                const int d = o1 + o2 - i1 - i2;
                sum += d;
                ++n;
                rising += d > 4;
            }
            if (n * 5 < kAngles * 2)
                continue;
            const double step = sum / (2.0 * n);
            if (step <= 0)
                continue;
            // Rays lost to reflections count half against the circle.
            const double share = double(rising) / std::max<double>(n, 0.5 * (n + kAngles));
            const double dark = irisMedian - inSum / inWeight;
            const double sc = (step + 0.5 * std::max(dark, 0.0)) * share * share;
            steps[size_t(r)] = step;
            shares[size_t(r)] = share;
            scores[size_t(r)] = sc;
            if (sc > bestScore) {
                bestScore = sc;
                bestR = r;
            }
        }
        // The pupil is the innermost dark region: a clear, closed step well inside the best circle,
        // with lighter iris between the two, makes the best circle a ring of the iris (a darker
        // pupillary zone inside the collarette) and the inner one the pupil.
        if (bestR > 0) {
            int inner = -1;
            for (int r = rMin; r <= int(0.8 * bestR); ++r)
                if (steps[size_t(r)] >= 0.35 * steps[size_t(bestR)] && shares[size_t(r)] >= 0.7 &&
                    (inner < 0 || scores[size_t(r)] > scores[size_t(inner)]))
                    inner = r;
            if (inner > 0) {
                bestR = inner;
                bestScore = scores[size_t(inner)];
            }
        }
    };
    // Every centre near the iris centre, every third pixel; a pupil far off the iris centre, or
    // very small, needs a clearer edge to win.
    struct Spot
    {
        int x, y, r;
        double score;
    };
    const int reach = int(0.3 * RP);
    auto prior = [&](int x, int y, int r) {
        const double d2 = (x - pc.x) * (x - pc.x) + (y - pc.y) * (y - pc.y);
        return std::sqrt(std::min(1.0, r / (0.2 * RP))) * (1.0 - 0.5 * d2 / (reach * reach + 1.0));
    };
    std::vector<Spot> spots;
    const int cx0 = cvRound(pc.x), cy0 = cvRound(pc.y);
    for (int dy = -reach; dy <= reach; dy += 3)
        for (int dx = -reach; dx <= reach; dx += 3) {
            if (dx * dx + dy * dy > reach * reach)
                continue;
            double sc;
            int r;
            evaluate(cx0 + dx, cy0 + dy, sc, r);
            if (r > 0)
                spots.push_back({cx0 + dx, cy0 + dy, r, sc * prior(cx0 + dx, cy0 + dy, r)});
        }
    std::sort(spots.begin(), spots.end(), [](const Spot &x, const Spot &y) { return x.score > y.score; });
    std::vector<Spot> kept;
    for (const Spot &sp : spots) {
        bool distinct = true;
        for (const Spot &k : kept)
            distinct = distinct && (distance(sp.x - k.x, sp.y - k.y) > 0.5 * std::max(sp.r, k.r) + 1 ||
                                    std::abs(sp.r - k.r) > 0.3 * std::max(sp.r, k.r));
        if (!distinct)
            continue;
        // Settled to the pixel.
        Spot best = sp;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                double sc;
                int r;
                evaluate(sp.x + dx, sp.y + dy, sc, r);
                if (r > 0 && sc * prior(sp.x + dx, sp.y + dy, r) > best.score)
                    best = {sp.x + dx, sp.y + dy, r, sc * prior(sp.x + dx, sp.y + dy, r)};
            }
        kept.push_back(best);
        if (kept.size() == 3)
            break;
    }
    for (const Spot &k : kept) {
        EyeCircles c;
        c.pupilCentre = (cv::Point2d(k.x / s + roi.x, k.y / s + roi.y) / srcScale) / m_k;
        c.pupilRadius = k.r / s / srcScale / m_k;
        c.irisCentre = l.centre / m_k;
        c.irisRadius = l.radius / m_k;
        out.emplace_back(c, k.score);
    }
    return !out.empty();
}

// The grey of a pupil (its darker part: reflections lie inside it) and of the iris just around it.
bool IrisLocator::pupilLevels(cv::Point2d cp, double rp, double &dark, double &light) const
{
    std::vector<float> inside, outside;
    for (int i = 0; i < 36; ++i) {
        const cv::Point2d d = direction(10.0 * i);
        for (double f : {0.2, 0.4, 0.6})
            inside.push_back(pupilSample(cp.x + d.x * rp * f, cp.y + d.y * rp * f));
        for (double f : {1.3, 1.5, 1.7})
            outside.push_back(pupilSample(cp.x + d.x * rp * f, cp.y + d.y * rp * f));
    }
    dark = percentile(inside, 0.3);
    light = median(outside);
    return !std::isnan(dark) && !std::isnan(light);
}

// The pupil's circle fitted to the steepest dark-to-light step on rays across its edge, at full
// resolution. Steps must start near the pupil's grey and end near the iris's, which leaves out
// reflections, the collarette and fibres.
bool IrisLocator::fitPupilEdge(cv::Point2d cp, double rp, double lo, double hi, bool inner, cv::Point2d &fitCentre,
                               double &fitRadius) const
{
    double dark, light;
    if (!pupilLevels(cp, rp, dark, light) || light - dark < 3)
        return false;
    const double glare = std::max(light + 25, light + 0.5 * (255 - light));
    const double ds = std::max(0.4, rp / 50);
    const int w = std::max(1, int(cvRound(rp / 30 / ds)));
    // Across the pupil's own edge a step starts near the pupil's grey and ends near the iris's;
    // inside a circle drawn round a darker pupillary zone, the pupil's edge ends on that zone.
    const float maxInner = float(dark + (inner ? 0.5 : 0.6) * (light - dark));
    const float minOuter = inner ? -1e9f : float(dark + 0.4 * (light - dark));
    const double minRise = std::max(2.0, 0.2 * (light - dark));
    std::vector<cv::Point2d> pts;
    std::vector<float> prof;
    for (int i = 0; i < kPupilRays; ++i) {
        const cv::Point2d d = direction(360.0 * i / kPupilRays);
        prof.clear();
        for (double r = rp * lo - w * ds; r <= rp * hi + w * ds; r += ds) {
            const float v = pupilSample(cp.x + d.x * r, cp.y + d.y * r);
            prof.push_back(v >= glare ? kNaN : v);
        }
        float rise;
        const int j = steepestRise(prof, w, rise, maxInner, minOuter);
        if (j >= 0 && rise >= minRise) {
            const double r = rp * lo - w * ds + j * ds;
            pts.emplace_back(cp.x + d.x * r, cp.y + d.y * r);
        }
    }
    const double hint = inner ? rp * (lo + hi) / 2 : rp;
    Circle fit;
    if (!fitCircleConsensus(pts, fit, std::max(0.75, hint * 0.045), cp, hint) ||
        fit.inliers < kPupilRays * (inner ? 0.4 : 0.25))
        return false;
    fitCentre = fit.c;
    fitRadius = fit.r;
    return distance(fit.c.x - cp.x, fit.c.y - cp.y) <= 0.5 * rp && fit.r >= rp * lo && fit.r <= rp * hi;
}

bool IrisLocator::refinePupil(EyeCircles &c) const
{
    for (int pass = 0; pass < 2; ++pass)
        if (!fitPupilEdge(c.pupilCentre, c.pupilRadius, pass == 0 ? 0.6 : 0.85, pass == 0 ? 1.5 : 1.15, false,
                          c.pupilCentre, c.pupilRadius))
            return false;
    // The pupil is the innermost closed edge: a circle round a darker pupillary zone (the
    // collarette) or round a pupil greyed by a flash has the pupil's own edge inside it.
    cv::Point2d innerCentre, centre;
    double innerRadius, radius;
    if (fitPupilEdge(c.pupilCentre, c.pupilRadius, 0.35, 0.85, true, innerCentre, innerRadius) &&
        fitPupilEdge(innerCentre, innerRadius, 0.85, 1.15, false, centre, radius)) {
        // Only when what lies between the two circles is iris, lighter than the inner disc: a
        // ring of reflections inside a pupil (a ring light, LEDs) leaves pupil between them.
        double dark, light;
        std::vector<float> between;
        for (int i = 0; i < 36; ++i) {
            const cv::Point2d d = direction(10.0 * i + 5.0);
            for (double f : {0.25, 0.5, 0.75}) {
                const double r = radius * 1.15 + (c.pupilRadius * 0.9 - radius * 1.15) * f;
                between.push_back(pupilSample(c.pupilCentre.x + d.x * r, c.pupilCentre.y + d.y * r));
            }
        }
        const double band = median(between);
        if (pupilLevels(c.pupilCentre, c.pupilRadius, dark, light) && radius * 1.15 < c.pupilRadius * 0.9 &&
            !std::isnan(band) && band - dark >= 0.3 * (light - dark)) {
            c.pupilCentre = centre;
            c.pupilRadius = radius;
        }
    }
    return true;
}

// The iris circle fitted to the steepest dark-to-light step on rays across its sides and its
// lower edge, at full resolution; lids and lashes above are left out.
bool IrisLocator::refineIris(EyeCircles &c) const
{
    const double R = c.irisRadius;
    const cv::Point2d ci = c.irisCentre;
    const double ds = std::max(0.6, R / 100);
    const int w = std::max(1, int(cvRound(R / 50 / ds)));
    std::vector<double> angles;
    for (double a = -45; a <= 35.01; a += 2.5) {
        angles.push_back(a);
        angles.push_back(180 - a);
    }
    for (double a = 245; a <= 295.01; a += 5)
        angles.push_back(a);
    std::vector<cv::Point2d> pts;
    std::vector<float> prof;
    for (double a : angles) {
        const cv::Point2d d = direction(a);
        prof.clear();
        for (double r = R * 0.8 - w * ds; r <= R * 1.2 + w * ds; r += ds)
            prof.push_back(limbusSample(ci.x + d.x * r, ci.y + d.y * r));
        float rise;
        const int j = steepestRise(prof, w, rise);
        if (j >= 0 && rise >= 3) {
            const double r = R * 0.8 - w * ds + j * ds;
            pts.emplace_back(ci.x + d.x * r, ci.y + d.y * r);
        }
    }
    Circle fit;
    if (fitCircleConsensus(pts, fit, std::max(1.0, R * 0.02), ci, R) && fit.inliers >= angles.size() * 0.3 &&
        distance(fit.c.x - ci.x, fit.c.y - ci.y) < 0.2 * R && std::abs(fit.r - R) < 0.2 * R) {
        c.irisCentre = fit.c;
        c.irisRadius = fit.r;
        return true;
    }
    return false;
}

PlacementEvidence IrisLocator::measure(const EyeCircles &c) const
{
    PlacementEvidence e;
    const double rp = c.pupilRadius, R = c.irisRadius;
    if (!m_usable || rp <= 0 || R <= 0)
        return e;
    e.ratio = rp / R;
    e.offset = distance(c.pupilCentre.x - c.irisCentre.x, c.pupilCentre.y - c.irisCentre.y) / R;
    int in = 0;
    for (int i = 0; i < 72; ++i) {
        const cv::Point2d d = direction(5.0 * i);
        const double x = c.irisCentre.x + d.x * R, y = c.irisCentre.y + d.y * R;
        in += x >= 0 && y >= 0 && x <= m_full.cols - 1 && y <= m_full.rows - 1;
    }
    e.inFrame = in / 72.0;

    // The pupil.
    const cv::Point2d cp = c.pupilCentre;
    double dark, light;
    if (!pupilLevels(cp, rp, dark, light))
        return e;
    e.pupilContrast = light - dark;
    const double glare = std::max(light + 25, light + 0.5 * (255 - light));
    {
        std::vector<float> band;
        const double from = std::min(1.25 * rp, 0.9 * R), to = std::max(from, 0.85 * R);
        for (int i = 0; i < 36; ++i) {
            const cv::Point2d d = direction(10.0 * i + 5.0);
            for (int k = 0; k < 4; ++k) {
                const double r = from + (to - from) * k / 3.0;
                const float v = pupilSample(c.irisCentre.x + (cp.x - c.irisCentre.x) * (1 - r / R) + d.x * r,
                                            c.irisCentre.y + (cp.y - c.irisCentre.y) * (1 - r / R) + d.y * r);
                band.push_back(v >= glare ? kNaN : v);
            }
        }
        const double m = median(band);
        e.irisLift = std::isnan(m) ? 0.0 : m - dark;
    }
    {
        const double ds = std::max(0.4, rp / 50);
        const int w = std::max(1, int(cvRound(rp / 30 / ds)));
        const double tol = std::max(1.5, 0.1 * rp);
        int hidden = 0, seen = 0, onCircle = 0;
        std::vector<float> prof;
        for (int i = 0; i < 64; ++i) {
            const cv::Point2d d = direction(360.0 * i / 64);
            prof.clear();
            bool glared = false;
            double inner = 0;
            int innerCount = 0;
            for (double r = rp * 0.6 - w * ds; r <= rp * 1.4 + w * ds; r += ds) {
                const float v = pupilSample(cp.x + d.x * r, cp.y + d.y * r);
                const bool g = v >= glare;
                glared = glared || (g && std::abs(r - rp) < 0.2 * rp);
                if (r >= 0.6 * rp && r <= 0.9 * rp && !std::isnan(v)) {
                    inner += v;
                    ++innerCount;
                }
                prof.push_back(g ? kNaN : v);
            }
            // A pupil is dark inside its edge; a ray whose inner part is nearly as light as the
            // iris crosses a reflection (a window, a flash) that hides the edge.
            if (innerCount > 0 && inner / innerCount > dark + 0.7 * (light - dark))
                glared = true;
            if (glared) {
                ++hidden;
                continue;
            }
            ++seen;
            float rise;
            const int j = steepestRise(prof, w, rise);
            const double r = rp * 0.6 - w * ds + j * ds;
            // A ray supports the circle when its steepest step lies on it, or when the step
            // across the circle is nearly as steep as that one (a reflection's rim may be steeper).
            const float across = stepAt(prof, w, int(std::lround((rp - (rp * 0.6 - w * ds)) / ds)));
            onCircle += j >= 0 && rise >= std::max(2.0, 0.2 * e.pupilContrast) &&
                        (std::abs(r - rp) <= tol || across >= 0.7f * rise);
        }
        e.pupilHidden = hidden / 64.0;
        e.pupilEdgeShare = seen > 0 ? double(onCircle) / seen : 0.0;
    }

    // The iris edge, on the sides lids rarely cover.
    {
        const cv::Point2d ci = c.irisCentre;
        const double ds = std::max(0.5, R / 120);
        const int w = std::max(1, int(cvRound(R / 50 / ds)));
        const double tol = std::max(2.0, 0.05 * R);
        int seen = 0, onCircle = 0;
        std::vector<float> prof, within, beyond;
        for (double a = -40; a <= 30.01; a += 5)
            for (double side : {a, 180.0 - a}) {
                const cv::Point2d d = direction(side);
                prof.clear();
                for (double r = R * 0.75 - w * ds; r <= R * 1.25 + w * ds; r += ds)
                    prof.push_back(limbusSample(ci.x + d.x * r, ci.y + d.y * r));
                for (double f : {0.85, 0.9, 0.95})
                    within.push_back(limbusSample(ci.x + d.x * R * f, ci.y + d.y * R * f));
                for (double f : {1.08, 1.14, 1.2})
                    beyond.push_back(limbusSample(ci.x + d.x * R * f, ci.y + d.y * R * f));
                if (std::any_of(prof.begin(), prof.end(), [](float v) { return std::isnan(v); }))
                    continue;
                ++seen;
                float rise;
                const int j = steepestRise(prof, w, rise);
                const double r = R * 0.75 - w * ds + j * ds;
                const float across = stepAt(prof, w, int(std::lround((R - (R * 0.75 - w * ds)) / ds)));
                onCircle += j >= 0 && rise >= 3 && (std::abs(r - R) <= tol || across >= 0.7f * rise);
            }
        e.irisEdgeShare = seen >= 6 ? double(onCircle) / seen : 0.0;
        const double a = median(within), b = median(beyond);
        e.irisContrast = std::isnan(a) || std::isnan(b) ? 0.0 : b - a;
    }
    return e;
}

void IrisLocator::finish(std::vector<Candidate> &candidates) const
{
    // A pair is only as sure as it stands out: a second good pair elsewhere (the other eye of a
    // face, a round pattern) makes both doubtful.
    std::vector<double> raw;
    for (Candidate &k : candidates) {
        k.evidence.margin = 1;
        raw.push_back(PlacementConfidence::of(k.evidence));
    }
    for (size_t i = 0; i < candidates.size(); ++i) {
        double rival = 0;
        const EyeCircles &a = candidates[i].circles;
        for (size_t j = 0; j < candidates.size(); ++j) {
            const EyeCircles &b = candidates[j].circles;
            const double apart = distance(a.pupilCentre.x - b.pupilCentre.x, a.pupilCentre.y - b.pupilCentre.y);
            const bool same = apart < 0.3 * std::max(a.irisRadius, b.irisRadius) &&
                              std::abs(a.irisRadius - b.irisRadius) < 0.15 * std::max(a.irisRadius, b.irisRadius);
            if (j != i && !same && apart > 0.5 * a.irisRadius)
                rival = std::max(rival, raw[j]);
        }
        candidates[i].evidence.margin = raw[i] > 0 ? std::clamp(1.0 - rival / raw[i], 0.0, 1.0) : 0.0;
        candidates[i].confidence = PlacementConfidence::of(candidates[i].evidence);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate &x, const Candidate &y) { return x.confidence > y.confidence; });
}

std::vector<IrisLocator::Candidate> IrisLocator::locate(int measured, double enough) const
{
    std::vector<Candidate> out;
    if (!m_usable)
        return out;
    // Iris edges strongest first, each with its pupil search and its best pupil measured; the
    // search ends as soon as a pair is sure enough, so a clear photograph costs one pupil search.
    // When none is, the other pupils found are measured, best guess first.
    std::vector<Limbus> edges;
    for (const cv::Point2d &centre : coarseCentres())
        for (const Limbus &l : limbusAround(centre, 3))
            edges.push_back(l);
    std::stable_sort(edges.begin(), edges.end(), [](const Limbus &a, const Limbus &b) { return a.strength > b.strength; });
    struct Pair
    {
        EyeCircles circles;
        double score;
    };
    std::vector<Pair> later;
    int tried = 0;
    auto tryPair = [&](const EyeCircles &circles) {
        for (const Candidate &o : out)
            if (distance(o.circles.pupilCentre.x - circles.pupilCentre.x, o.circles.pupilCentre.y - circles.pupilCentre.y) <
                    0.1 * circles.irisRadius &&
                std::abs(o.circles.irisRadius - circles.irisRadius) < 0.1 * circles.irisRadius &&
                std::abs(o.circles.pupilRadius - circles.pupilRadius) < 0.1 * circles.irisRadius)
                return false;
        ++tried;
        Candidate k;
        k.circles = circles;
        if (!refinePupil(k.circles))
            return false;
        refineIris(k.circles);
        k.evidence = measure(k.circles);
        k.confidence = PlacementConfidence::of(k.evidence);
        out.push_back(k);
        return k.confidence >= enough;
    };
    for (const Limbus &l : edges) {
        std::vector<std::pair<EyeCircles, double>> pupils;
        pupilInside(l, pupils);
        for (size_t i = 1; i < pupils.size(); ++i)
            later.push_back({pupils[i].first, pupils[i].second + l.strength});
        if (!pupils.empty() && tried < measured && tryPair(pupils.front().first)) {
            finish(out);
            return out;
        }
    }
    std::stable_sort(later.begin(), later.end(), [](const Pair &a, const Pair &b) { return a.score > b.score; });
    for (const Pair &p : later)
        if (tried >= 2 * measured || tryPair(p.circles))
            break;
    finish(out);
    return out;
}

bool IrisLocator::measurePupil(cv::Point2d pupilCentre, double pupilRadius, Candidate &out) const
{
    if (!m_usable || pupilRadius <= 0)
        return false;
    EyeCircles c;
    c.pupilCentre = pupilCentre;
    c.pupilRadius = pupilRadius;
    if (!refinePupil(c))
        return false;
    const std::vector<Limbus> found = limbusAround(c.pupilCentre * m_k, 1);
    if (found.empty())
        return false;
    c.irisCentre = found.front().centre / m_k;
    c.irisRadius = found.front().radius / m_k;
    refineIris(c);
    out.circles = c;
    out.evidence = measure(c);
    out.confidence = PlacementConfidence::of(out.evidence);
    return true;
}
