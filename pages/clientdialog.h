#pragma once

#include <QString>
#include <QWidget>

class MainWindow;

// The register of the logged-in practitioner's clients.
class ClientDialog : public QWidget
{
    Q_OBJECT
public:
    explicit ClientDialog(MainWindow *parent);
    ~ClientDialog() override;

    int PopulateClientList();
    void LoadClientPic(const QString &path, bool isMale, bool clear);
    void setFocus();

    QString photoFileName;
    QString pendingPhotoPath;
    MainWindow *mainWindow;
};
