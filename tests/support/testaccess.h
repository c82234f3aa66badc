#pragma once

#include "mainwindow.h"

class SnapshotScheduler;

// The one door through which tests reach what the main window and the analysis page keep to
// themselves. Everything the pages share stays public on the classes; only state no other class
// has any business with is reached here.
class TestAccess
{
public:
    static SnapshotScheduler &snapshotScheduler(MainWindow &window) { return window.snapshotScheduler; }
};
