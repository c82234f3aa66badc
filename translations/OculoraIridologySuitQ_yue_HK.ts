<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AnalysisIris</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Switch to Right Iris</source>
        <translation>切換到右眼虹膜</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右眼</translation>
    </message>
    <message>
        <source>Switch to Left Iris</source>
        <translation>切換到左眼虹膜</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Set Iris Parameters</source>
        <translation>設定虹膜分區圖位置</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Auto Setting Iris Parameters</source>
        <translation>自動設定虹膜分區圖位置</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Start Iris Analysis and Generate Report</source>
        <translation>開始虹膜分析並產生報告</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>開始分析</translation>
    </message>
    <message>
        <source>Previous Color</source>
        <translation>上一個顏色</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation>金黃色</translation>
    </message>
    <message>
        <source>Next Color</source>
        <translation>下一個顏色</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Perious Pattern</source>
        <translation>上一個徵象類型</translation>
    </message>
    <message>
        <source>Lacuna / Crypts</source>
        <translation>空洞 / 隱窩</translation>
    </message>
    <message>
        <source>Next Pattern</source>
        <translation>下一個徵象類型</translation>
    </message>
    <message>
        <source>Show Hide Organ Image</source>
        <translation>顯示或隱藏器官圖</translation>
    </message>
    <message>
        <source>Show Organ</source>
        <translation>顯示器官</translation>
    </message>
    <message>
        <source>Show Hide Iris Ring Map</source>
        <translation>顯示或隱藏虹膜分區圖</translation>
    </message>
    <message>
        <source>Show Map</source>
        <translation>顯示分區圖</translation>
    </message>
    <message>
        <source>Lock Unlock Iris Ring</source>
        <translation>鎖定或解鎖虹膜分區圖</translation>
    </message>
    <message>
        <source>Lock Map</source>
        <translation>鎖定分區圖</translation>
    </message>
    <message>
        <source>Cancel Iris Analysis</source>
        <translation>取消虹膜分析</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>逆時針</translation>
    </message>
    <message>
        <source>Rotate Iris map</source>
        <translation>旋轉虹膜分區圖</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>順時針</translation>
    </message>
    <message>
        <source>Add this to report?</source>
        <translation>要把這項加入報告嗎？</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Delta Angle ( %1 )</source>
        <translation>旋轉角度 ( %1 )</translation>
    </message>
    <message>
        <source>Cancel set</source>
        <translation>取消設定</translation>
    </message>
    <message>
        <source>Finish Analysis</source>
        <translation>完成分析</translation>
    </message>
    <message>
        <source>Cancel Analysis</source>
        <translation>取消分析</translation>
    </message>
    <message>
        <source>Do you want to cancel analysis?</source>
        <translation>要取消分析嗎？</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>褐色</translation>
    </message>
    <message>
        <source>Deep Brown</source>
        <translation>深褐色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Pigment Spot</source>
        <translation>色素斑</translation>
    </message>
    <message>
        <source>Pit / Radial Furrow</source>
        <translation>小凹 / 放射溝</translation>
    </message>
    <message>
        <source>Hide Organ</source>
        <translation>隱藏器官</translation>
    </message>
    <message>
        <source>Hide Map</source>
        <translation>隱藏分區圖</translation>
    </message>
    <message>
        <source>Unlock Map</source>
        <translation>解鎖分區圖</translation>
    </message>
</context>
<context>
    <name>ClientDialog</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>拍攝照片</translation>
    </message>
    <message>
        <source>Select Client Photo</source>
        <translation>選擇客戶照片</translation>
    </message>
    <message>
        <source>Create Client</source>
        <translation>新增客戶</translation>
    </message>
    <message>
        <source>Update Client</source>
        <translation>更新客戶</translation>
    </message>
    <message>
        <source>Reset Client</source>
        <translation>重設客戶</translation>
    </message>
    <message>
        <source>Delete Client</source>
        <translation>刪除客戶</translation>
    </message>
    <message>
        <source>Select Current Client</source>
        <translation>選為目前客戶</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>編號：</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>客戶名稱</translation>
    </message>
    <message>
        <source>Gender :</source>
        <translation>性別：</translation>
    </message>
    <message>
        <source>Select Gender</source>
        <translation>選擇性別</translation>
    </message>
    <message>
        <source>Birthday :</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>dd-MM-yyyy</source>
        <translation>dd-MM-yyyy</translation>
    </message>
    <message>
        <source>Age :</source>
        <translation>年齡：</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>e-mail  :</source>
        <translation>電郵：</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>電郵</translation>
    </message>
    <message>
        <source>Phone  :</source>
        <translation>電話：</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Mobile  :</source>
        <translation>手提電話：</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>手提電話</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Client email Error</source>
        <translation>客戶電郵錯誤</translation>
    </message>
    <message>
        <source>Client email format error!</source>
        <translation>客戶電郵格式錯誤！</translation>
    </message>
    <message>
        <source>Client Reference Error</source>
        <translation>客戶編號錯誤</translation>
    </message>
    <message>
        <source>Client Reference cannot be NULL!</source>
        <translation>客戶編號不可為空！</translation>
    </message>
    <message>
        <source>Duplicated Client Reference!</source>
        <translation>客戶編號重複！</translation>
    </message>
    <message>
        <source>Client Error</source>
        <translation>客戶錯誤</translation>
    </message>
    <message>
        <source>You have selected a client for modification, please use &quot;Update Client button&quot;!</source>
        <translation>你已選擇要修改的客戶，請使用「更新客戶」按鈕！</translation>
    </message>
    <message>
        <source>Client Name Error</source>
        <translation>客戶姓名錯誤</translation>
    </message>
    <message>
        <source>Client name cannot be NULL!</source>
        <translation>客戶姓名不可為空！</translation>
    </message>
    <message>
        <source>Update Client Error</source>
        <translation>更新客戶錯誤</translation>
    </message>
    <message>
        <source>Please select a client for modification!</source>
        <translation>請選擇要修改的客戶！</translation>
    </message>
    <message>
        <source>Delete Client Error</source>
        <translation>刪除客戶錯誤</translation>
    </message>
    <message>
        <source>You have not yet selected a client!</source>
        <translation>你尚未選擇客戶！</translation>
    </message>
    <message>
        <source>Do you want to delete client </source>
        <translation>是否刪除客戶 </translation>
    </message>
    <message>
        <source>Take Client Photo</source>
        <translation>拍攝客戶照片</translation>
    </message>
    <message>
        <source>Select Logo Image file</source>
        <translation>選擇標誌圖片檔案</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>圖片檔案 (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Oculora Iridology Suit</source>
        <translation>Oculora 虹膜分析系統</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>用戶：</translation>
    </message>
    <message>
        <source>Type in or select user name</source>
        <translation>輸入或選擇用戶名稱</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>虹膜</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客戶</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Device :</source>
        <translation>裝置：</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Type in user password</source>
        <translation>輸入用戶密碼</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Clear password</source>
        <translation>清除密碼</translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation>匯入圖片</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>重設裝置</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Click to login</source>
        <translation>按此登入</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Click to logout</source>
        <translation>按此登出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Client :</source>
        <translation>客戶：</translation>
    </message>
    <message>
        <source>Type in or select client name</source>
        <translation>輸入或選擇客戶名稱</translation>
    </message>
    <message>
        <source>Iris Samples</source>
        <translation>虹膜樣本</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用戶名稱</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>客戶名稱</translation>
    </message>
    <message>
        <source>No Client</source>
        <translation>沒有客戶</translation>
    </message>
    <message>
        <source>Please select a client first!</source>
        <translation>請先選擇客戶！</translation>
    </message>
    <message>
        <source>No Client Iris Image</source>
        <translation>沒有客戶虹膜圖片</translation>
    </message>
    <message>
        <source>Please select client iris images before comparing!</source>
        <translation>比較前請先選擇客戶的虹膜圖片！</translation>
    </message>
    <message>
        <source>Please select client iris images before analysis!</source>
        <translation>分析前請先選擇客戶的虹膜圖片！</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>刪除圖片</translation>
    </message>
    <message>
        <source>Do you want to delete image </source>
        <translation>是否刪除圖片 </translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>You are login as administrator</source>
        <translation>你已登入為系統管理員</translation>
    </message>
    <message>
        <source>You are login as </source>
        <translation>你已登入為 </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Administrator</source>
        <translation>系統管理員</translation>
    </message>
    <message>
        <source>admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default User</source>
        <translation>預設用戶</translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Select application language</source>
        <translation>選擇程式語言</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用戶名稱</translation>
    </message>
    <message>
        <source>Clear user name</source>
        <translation>清除用戶名稱</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Login name :</source>
        <translation>登入名稱：</translation>
    </message>
    <message>
        <source>User Login Name</source>
        <translation>用戶登入名稱</translation>
    </message>
    <message>
        <source>Clear user login name</source>
        <translation>清除用戶登入名稱</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Clear password</source>
        <translation>清除密碼</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>確認密碼：</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Clear confirm password</source>
        <translation>清除確認密碼</translation>
    </message>
    <message>
        <source>Create User</source>
        <translation>新增用戶</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>更新用戶</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>刪除用戶</translation>
    </message>
    <message>
        <source>Reset User</source>
        <translation>重設用戶</translation>
    </message>
    <message>
        <source>Select Logo</source>
        <translation>選擇標誌</translation>
    </message>
    <message>
        <source>Confirm Logo</source>
        <translation>確認標誌</translation>
    </message>
    <message>
        <source>Reset Logo</source>
        <translation>重設標誌</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>Password cannot be less than 6 charactors!</source>
        <translation>密碼不可少於 6 個字元！</translation>
    </message>
    <message>
        <source>Password cannot be NULL!</source>
        <translation>密碼不可為空！</translation>
    </message>
    <message>
        <source>Passwords were not consistent!</source>
        <translation>兩次輸入的密碼不一致！</translation>
    </message>
    <message>
        <source>Add User Error</source>
        <translation>新增用戶錯誤</translation>
    </message>
    <message>
        <source>You have selected a user for modification, please use &quot;Update User button&quot;!</source>
        <translation>你已選擇要修改的用戶，請使用「更新用戶」按鈕！</translation>
    </message>
    <message>
        <source>Login Name Error</source>
        <translation>登入名稱錯誤</translation>
    </message>
    <message>
        <source>Login name cannot be NULL!</source>
        <translation>登入名稱不可為空！</translation>
    </message>
    <message>
        <source>Login name exist, please select a new one!</source>
        <translation>登入名稱已存在，請另選一個！</translation>
    </message>
    <message>
        <source>Update User Error</source>
        <translation>更新用戶錯誤</translation>
    </message>
    <message>
        <source>Please select a user for modification!</source>
        <translation>請選擇要修改的用戶！</translation>
    </message>
    <message>
        <source>Login name Error</source>
        <translation>登入名稱錯誤</translation>
    </message>
    <message>
        <source>Delete User Error</source>
        <translation>刪除用戶錯誤</translation>
    </message>
    <message>
        <source>You cannot delete administrator!</source>
        <translation>不可刪除系統管理員！</translation>
    </message>
    <message>
        <source>You have not yet selected user!</source>
        <translation>你尚未選擇用戶！</translation>
    </message>
    <message>
        <source>Do you want to delete user </source>
        <translation>是否刪除用戶 </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Please reload the app to activate the language change!</source>
        <translation>請重新啟動程式以套用語言變更！</translation>
    </message>
    <message>
        <source>Select Logo Image file</source>
        <translation>選擇標誌圖片檔案</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>圖片檔案 (*.jpg *.png)</translation>
    </message>
</context>
</TS>
