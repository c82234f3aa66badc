#pragma once

#include <QString>

// The header of one analysis report. `client`, `gender`, `age`, `reportDate` and `reference`
// already hold their translated label and value as one display line; the writer prints them as
// they are. `clientPicture` is relative to the data root; the iris files are full paths.
struct clientReportDataStruct
{
    QString logoFile;
    QString title;
    QString client;
    QString clientPicture;
    QString gender;
    QString age;
    QString notice;
    QString reportDate;
    QString rightIrisFile;
    QString leftIrisFile;
    QString reference;
};
