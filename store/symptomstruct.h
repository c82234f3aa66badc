#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One entry of a reference-sample table of the knowledge base.
struct symptomStruct
{
    QString symptom;
    QString description;
    QStringList images; // paths relative to ":/Iris/"
};

// A whole reference-sample table (healthy iris, constitutions, common signs) in one language.
struct symptomTableStruct
{
    QString type;
    int item = 0;
    QList<symptomStruct> symptoms;
};
