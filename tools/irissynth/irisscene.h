#pragma once

#include <QPointF>
#include <QSize>
#include <QString>

#include "irisrenderer.h"

// One synthetic iris photograph drawn at random, with the truth a placement is judged against.
// Typical scenes look like a practitioner's ordinary photographs (pupil grey 30 to 80, iris
// well framed, mild vignette); hard scenes add one to three of the conditions that defeat a
// simple detector: a black or glare-greyed pupil, no dark region but the pupil, black corners,
// lids and lashes over the iris, crowded crypts and spots, a small, large or off-centre iris,
// a strongly off-centre pupil, blur, noise, dim or bright exposure. The same seed gives the
// same scene.
struct IrisScene
{
    QSize frame;
    QPointF pupilCentre;
    QPointF irisCentre;
    double pupilRadius = 0;
    double irisRadius = 0;
    bool hard = false;
    QString description; // the hard conditions, for reports
    IrisRenderer renderer;

    static IrisScene random(quint32 seed, bool hard);

    // Whether a placement (centre, pupil and iris radius, full-size pixels) counts as a hit: the
    // centre and pupil radius within 5 % of the true iris radius, the iris radius within 5 % of
    // it plus the pupil's offset from the iris centre.
    bool isHit(QPointF centre, double pupil, double iris) const;
};
