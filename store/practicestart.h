#pragma once

#include <QString>
#include <QStringList>

// What the data root looks like before the program opens or creates anything in it. A practice
// database that is missing (or empty) is a first start only when nothing else says a practice was
// here: client folders in the data root mean the database was lost, and the folders a restore
// leaves beside the data root mean a restore was cut short between its two renames. Opening a new,
// empty practice in either case would hide the real one behind it.
namespace PracticeStart {

struct Finding
{
    enum Kind {
        Usable,             // a practice database is there, or this is a first start
        RestoreCompleted,   // a restore cut short was completed just now (see below)
        RestoreInterrupted, // no practice database, but a restore's folders beside the data root
        DatabaseLost        // no practice database, but client folders in the data root
    };
    Kind kind = Usable;
    // RestoreInterrupted: the complete practice folders beside the data root, newest first.
    QStringList folders;
    // RestoreCompleted: the folder kept from before the restore.
    QString aside;

    // Whether the program may create the data root's folders and files.
    bool allowsCreating() const { return kind == Usable || kind == RestoreCompleted; }
};

// Looks at `dataRoot` and the folders beside it. Changes nothing, with one exception that is
// certain to be right: when the data root is missing (or an empty folder) and the newest restore
// had unpacked its practice completely ("…-restoring-<time stamp>", checked, no unfinished mark)
// and moved the previous practice aside under the same time stamp ("…-before-restore-<time
// stamp>"), the restore is completed by putting the unpacked practice in place, exactly as the
// restore would have done; the finding is then RestoreCompleted.
Finding examine(const QString &dataRoot);

} // namespace PracticeStart
