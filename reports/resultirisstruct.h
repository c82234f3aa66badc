#pragma once

#include <QString>

// One finding: a sign of one colour and one pattern seen in one chart zone, with the four
// knowledge-base texts of that combination. All seven texts empty means no zone was under the
// pointer.
struct resultIrisStruct
{
    QString location;
    QString colour;
    QString pattern;
    QString symptom;
    QString precautions;
    QString healthAdvice;
    QString furtherAdvice;

    // Where the texts came from: the zone's knowledge-base table, the colour (1 to 4) and the
    // pattern (1 to 3). A report written in another language than the analysis reads them again
    // from there; a finding without them is written as it stands.
    QString zoneTable{};
    int colourIndex = 0;
    int patternIndex = 0;

    bool isEmpty() const
    {
        return location.isEmpty() && colour.isEmpty() && pattern.isEmpty() && symptom.isEmpty()
               && precautions.isEmpty() && healthAdvice.isEmpty() && furtherAdvice.isEmpty();
    }
};
