#pragma once

#include <QImage>
#include <QSet>

// The two eyes' zone charts side by side (the client's right eye on the left, as the
// practitioner faces the client) with the given zones highlighted, for the tool tip of a zone.
QImage drawOrganChart(const QSet<int> &zones, QSize size = QSize(480, 250));
