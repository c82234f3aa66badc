<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>Oculora Iridology Suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QWidget {
    background-color: beige;
    color: black;
    font-size: 16px;
}
QPushButton {
    background-color: palegoldenrod;
    border: 1px solid darkkhaki;
    border-radius: 10px;
    padding: 4px;
}
QPushButton:hover {
    background-color: rgb(255, 233, 127);
}
QPushButton:pressed {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #BEBEBE, stop: 1 #D7D7D7);
}
QPushButton:disabled, QLabel:disabled, QComboBox:disabled, QLineEdit:disabled {
    color: #8a8670;
}
QLineEdit, QComboBox, QDateEdit, QTextEdit, QListWidget {
    background-color: #fffdf3;
    border: 1px solid darkkhaki;
    border-radius: 4px;
}
QComboBox::drop-down, QDateEdit::drop-down {
    border: none;
    width: 24px;
}
QComboBox::down-arrow, QDateEdit::down-arrow {
    image: url(:/button/downarrow.png);
}
QSpinBox::up-arrow, QDateEdit::up-arrow {
    image: url(:/button/uparrow.png);
}
QSpinBox::down-arrow {
    image: url(:/button/downarrow.png);
}
QLabel#ClientPicture, QLabel#Logo {
    border: 1px solid darkkhaki;
}
QGroupBox {
    border: none;
}
QToolTip {
    background-color: #fffdf3;
    color: black;
    border: 1px solid darkkhaki;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in or select user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in user password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in or select client name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a client first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Client Iris Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select client iris images before comparing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select client iris images before analysis!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete image </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are login as administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are login as </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
