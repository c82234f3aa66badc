#pragma once

#include <QString>
#include <QWidget>

class MainWindow;

// Imports iris photographs from files into the current client's folder.
class ImportIris : public QWidget
{
    Q_OBJECT
public:
    explicit ImportIris(MainWindow *parent);
    ~ImportIris() override;

    void SetAll(int clientId);
    void ResetAll();

    MainWindow *mainWindow;
};
