#pragma once

#include <QString>

// One finding: a sign of one colour and one pattern seen in one chart zone, with the four
// knowledge-base texts of that combination. All strings empty means no zone was under the pointer.
struct resultIrisStruct
{
    QString location;
    QString colour;
    QString pattern;
    QString symptom;
    QString precautions;
    QString healthAdvice;
    QString furtherAdvice;

    bool isEmpty() const
    {
        return location.isEmpty() && colour.isEmpty() && pattern.isEmpty() && symptom.isEmpty()
               && precautions.isEmpty() && healthAdvice.isEmpty() && furtherAdvice.isEmpty();
    }
};
