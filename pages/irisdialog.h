#pragma once

#include <QString>
#include <QWidget>

class MainWindow;

// Browses the current client's right and left iris photographs.
class IrisDialog : public QWidget
{
    Q_OBJECT
public:
    explicit IrisDialog(MainWindow *parent);
    ~IrisDialog() override;

    void SetAll(int clientId);
    void ResetAll();
    void PopulateRightIris();
    void PopulateLeftIris();
    void LoadRightIrisPic();
    void LoadLeftIrisPic();
    void SwitchToRightImageCapture();

    MainWindow *mainWindow;
};
