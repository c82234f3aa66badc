#pragma once

#include <QString>

// One client of the practice database; field names follow the `client` columns.
struct clientStruct
{
    int clientid = -1;
    int userid = -1;
    QString name;
    int gender = -1;
    QString birthday;
    QString address;
    QString phone;
    QString mobile;
    QString email;
    QString photopath;
    QString creationdate;
    QString clientreference;
};
