#pragma once

// The page in use, as MainWindow::currentMode holds it. The numbers are fixed: the capture code
// decides by them what a still picture is for, and checks from outside compare the member with
// them, so `currentMode` stays a plain int holding these values.
namespace Mode {

enum Value : int {
    Home = 0,
    Users = 1,
    Clients = 2,
    IrisPictures = 3,
    Analysis = 6,
    Reports = 9,
    Import = 11,
    Comparison = 12,
};

} // namespace Mode
