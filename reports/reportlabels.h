#pragma once

#include <QString>
#include <QStringList>

// The report's own words in the nine knowledge-base languages that the interface does not speak:
// its labels, the header's lines, the disclaimer, and the names of the colours and patterns.
// English and Chinese have theirs in the program's texts and the translation files.
namespace ReportLabels {

// The knowledge-base keys of the languages this table holds.
QStringList languages();
// The English source texts it translates, in the order they stand in the table.
QStringList sources();
// `source` (the program's English text) in `language`; empty when the table has no entry.
QString label(const QString &language, const char *source);

} // namespace ReportLabels
