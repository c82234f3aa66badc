#pragma once

#include <QByteArray>
#include <QString>

// One account of the practice database; field names follow the `user` columns.
struct userStruct
{
    int userid = -1;
    int admin = 0;
    QString name;
    QString login;
    QByteArray password; // sealed bytes, never clear text
};
