<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK">
<context>
    <name>CameraImage</name>
    <message>
        <source>There is no picture from the camera yet.</source>
        <translation>相機仍未有畫面。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>資料夾 %1 不存在。</translation>
    </message>
</context>
<context>
    <name>CaptureView</name>
    <message>
        <source>Capture</source>
        <translation>拍攝</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Capture View</source>
        <translation>拍攝畫面</translation>
    </message>
    <message>
        <source>Capture Image</source>
        <translation>拍攝照片</translation>
    </message>
    <message>
        <source>Hide Capture</source>
        <translation>隱藏拍攝畫面</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Click to capture</source>
        <translation>按一下拍攝</translation>
    </message>
</context>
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
        <source>Auto: right %1, left %2</source>
        <translation>自動：右眼 %1，左眼 %2</translation>
    </message>
    <message>
        <source>Auto: right %1</source>
        <translation>自動：右眼 %1</translation>
    </message>
    <message>
        <source>Auto: left %1</source>
        <translation>自動：左眼 %1</translation>
    </message>
    <message>
        <source>Auto could not place the chart on the right eye: place it with Set.</source>
        <translation>自動未能放置右眼的分區圖：請用「設定」放置。</translation>
    </message>
    <message>
        <source>Auto could not place the chart on the left eye: place it with Set.</source>
        <translation>自動未能放置左眼的分區圖：請用「設定」放置。</translation>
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
        <translation>客戶姓名</translation>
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
        <translation>是否刪除客戶「%1」？</translation>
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
    <message>
        <source>The client&apos;s details hold a character that cannot be stored. Please type them again.</source>
        <translation>客戶資料含有無法儲存的字元，請重新輸入。</translation>
    </message>
    <message>
        <source>The new client&apos;s folder &quot;%1&quot; already exists: it holds the files of a client of an earlier practice database. The client was not created, so that those files are not given to someone else. Move that folder out of the practice folder, then create the client again.</source>
        <translation>新客戶的資料夾「%1」已經存在，裡面是舊診所資料庫中某位客戶的檔案。為免把這些檔案交給另一位客戶，程式沒有新增客戶。請先把該資料夾移出診所資料夾，再新增客戶。</translation>
    </message>
    <message>
        <source>The client could not be created: %1</source>
        <translation>未能新增客戶：%1</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>無法建立資料夾「%1」</translation>
    </message>
    <message>
        <source>the photo &quot;%1&quot; could not be copied (%2)</source>
        <translation>無法複製照片「%1」（%2）</translation>
    </message>
    <message>
        <source>The client could not be updated: %1</source>
        <translation>未能更新客戶：%1</translation>
    </message>
    <message>
        <source>The client could not be deleted: %1</source>
        <translation>未能刪除客戶：%1</translation>
    </message>
</context>
<context>
    <name>DailySnapshots</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>無法建立資料夾「%1」。</translation>
    </message>
</context>
<context>
    <name>DatabaseSnapshot</name>
    <message>
        <source>The database &quot;%1&quot; does not exist.</source>
        <translation>資料庫「%1」不存在。</translation>
    </message>
    <message>
        <source>The copy failed its integrity check: %1</source>
        <translation>副本未能通過完整性檢查：%1</translation>
    </message>
</context>
<context>
    <name>FileStore</name>
    <message>
        <source>A file of that name already exists.</source>
        <translation>已有同名檔案。</translation>
    </message>
</context>
<context>
    <name>HtmlWriter</name>
    <message>
        <source>Right Iris File : </source>
        <translation>右眼虹膜照片：</translation>
    </message>
    <message>
        <source>Left Iris File : </source>
        <translation>左眼虹膜照片：</translation>
    </message>
    <message>
        <source>Item : </source>
        <translation>項目：</translation>
    </message>
    <message>
        <source>Location : </source>
        <translation>區域：</translation>
    </message>
    <message>
        <source>Pattern : </source>
        <translation>徵象類型：</translation>
    </message>
    <message>
        <source>Colour : </source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Reading : </source>
        <translation>徵象：</translation>
    </message>
    <message>
        <source>Precautions : </source>
        <translation>注意事項：</translation>
    </message>
    <message>
        <source>Health advice : </source>
        <translation>健康建議：</translation>
    </message>
    <message>
        <source>Further advice : </source>
        <translation>其他建議：</translation>
    </message>
    <message>
        <source>An iris reading is not a diagnosis, and an iris sign is not an illness by itself. If you have complaints, or before you change a treatment, see a doctor.</source>
        <translation>虹膜分析並非醫學診斷，虹膜徵象本身也不代表疾病。如有不適，或在更改任何治療之前，請諮詢醫生。</translation>
    </message>
</context>
<context>
    <name>ImportIris</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Select Right Iris</source>
        <translation>選擇右眼虹膜</translation>
    </message>
    <message>
        <source>Select Left Iris</source>
        <translation>選擇左眼虹膜</translation>
    </message>
    <message>
        <source>Select Iris Image</source>
        <translation>選擇虹膜照片</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Select Iris Image file</source>
        <translation>選擇虹膜圖片檔案</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>圖片檔案 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>匯入照片</translation>
    </message>
    <message>
        <source>Iris image not exists.</source>
        <translation>虹膜照片不存在。</translation>
    </message>
    <message>
        <source>Import Image Error</source>
        <translation>匯入照片錯誤</translation>
    </message>
    <message>
        <source>File %1 is already existed.</source>
        <translation>檔案 %1 已經存在。</translation>
    </message>
    <message>
        <source>Import file %1 was failed.</source>
        <translation>匯入檔案 %1 失敗。</translation>
    </message>
    <message>
        <source>File %1 was imported successfully.</source>
        <translation>檔案 %1 已成功匯入。</translation>
    </message>
</context>
<context>
    <name>IrisCompare</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Iris image for compare</source>
        <translation>作比較基準的虹膜照片</translation>
    </message>
    <message>
        <source>Iris image used for compare</source>
        <translation>用來比較的虹膜照片</translation>
    </message>
    <message>
        <source>Switch to right  iris list</source>
        <translation>切換至右眼虹膜照片列表</translation>
    </message>
    <message>
        <source>Switch to left iris list</source>
        <translation>切換至左眼虹膜照片列表</translation>
    </message>
    <message>
        <source>Iris list</source>
        <translation>虹膜照片列表</translation>
    </message>
    <message>
        <source>No Client Iris Image</source>
        <translation>沒有客戶虹膜圖片</translation>
    </message>
    <message>
        <source>Please select a iris image for comparing!</source>
        <translation>請先選擇一張虹膜照片作比較！</translation>
    </message>
</context>
<context>
    <name>IrisDialog</name>
    <message>
        <source>Iris Dialog</source>
        <translation>虹膜照片</translation>
    </message>
    <message>
        <source>Right iris images list</source>
        <translation>右眼虹膜照片列表</translation>
    </message>
    <message>
        <source>Left iris images list</source>
        <translation>左眼虹膜照片列表</translation>
    </message>
    <message>
        <source>Click to take right iris image</source>
        <translation>按此拍攝右眼虹膜照片</translation>
    </message>
    <message>
        <source>Click to take left iris image</source>
        <translation>按此拍攝左眼虹膜照片</translation>
    </message>
    <message>
        <source>Capture Right Iris</source>
        <translation>拍攝右眼虹膜</translation>
    </message>
    <message>
        <source>Capture Left Iris</source>
        <translation>拍攝左眼虹膜</translation>
    </message>
</context>
<context>
    <name>IrisSample</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Iris sample image</source>
        <translation>虹膜參考樣本</translation>
    </message>
    <message>
        <source>Client iris image</source>
        <translation>客戶虹膜照片</translation>
    </message>
    <message>
        <source>Previous iris image sample</source>
        <translation>上一個參考樣本</translation>
    </message>
    <message>
        <source>Next iris image sample</source>
        <translation>下一個參考樣本</translation>
    </message>
    <message>
        <source>Sample List</source>
        <translation>參考樣本分類</translation>
    </message>
    <message>
        <source>Symptom List</source>
        <translation>徵象列表</translation>
    </message>
    <message>
        <source>Symptom Discription</source>
        <translation>徵象說明</translation>
    </message>
    <message>
        <source>Switch to right iris</source>
        <translation>切換至右眼</translation>
    </message>
    <message>
        <source>Switch to left iris</source>
        <translation>切換至左眼</translation>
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
        <translation>匯入照片</translation>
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
        <translation>輸入或選擇客戶姓名</translation>
    </message>
    <message>
        <source>Iris Samples</source>
        <translation>虹膜參考樣本</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用戶名稱</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>客戶姓名</translation>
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
        <translation>沒有客戶虹膜照片</translation>
    </message>
    <message>
        <source>Please select client iris images before comparing!</source>
        <translation>比較前請先選擇客戶的虹膜照片！</translation>
    </message>
    <message>
        <source>Please select client iris images before analysis!</source>
        <translation>分析前請先選擇客戶的虹膜照片！</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>刪除照片</translation>
    </message>
    <message>
        <source>Do you want to delete image </source>
        <translation>是否刪除照片「%1」？</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>You are login as administrator</source>
        <translation>你已以系統管理員身分登入</translation>
    </message>
    <message>
        <source>You are login as </source>
        <translation>你已以「%1」身分登入</translation>
    </message>
    <message>
        <source>Oculora Camera</source>
        <translation>Oculora 相機</translation>
    </message>
    <message>
        <source>Image Capture Error</source>
        <translation>拍攝照片錯誤</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>相機錯誤</translation>
    </message>
    <message>
        <source>The practice database is damaged.</source>
        <translation>診所資料庫已損壞。</translation>
    </message>
    <message>
        <source>The practice database &quot;%1&quot; is damaged (%2). It has not been opened and is left exactly as it is.</source>
        <translation>診所資料庫「%1」已損壞（%2）。程式沒有開啟它，檔案保持原狀，未作任何改動。</translation>
    </message>
    <message>
        <source>There is no good snapshot of it in &quot;%1&quot;. Keep the damaged file: it may still be recovered.</source>
        <translation>「%1」中沒有它的完好快照。請保留已損壞的檔案，它或許仍可修復。</translation>
    </message>
    <message>
        <source>The newest good snapshot is &quot;%1&quot;, taken %2. To go on with it, close the program, move the damaged file somewhere safe and copy the snapshot to &quot;%3&quot;.</source>
        <translation>最新的完好快照是「%1」，建立於 %2。如要改用它，請關閉程式，把已損壞的檔案移到安全的地方，再把快照複製為「%3」。</translation>
    </message>
    <message>
        <source>Practice Database Damaged</source>
        <translation>診所資料庫已損壞</translation>
    </message>
    <message>
        <source>Daily Backup</source>
        <translation>每日備份</translation>
    </message>
    <message>
        <source>Today&apos;s snapshot of the practice database could not be written to &quot;%1&quot;: %2

The practice database itself is unchanged. The program tries again in an hour.</source>
        <translation>今日的診所資料庫快照未能寫入「%1」：%2

診所資料庫本身沒有改變。程式會在一小時後再試。</translation>
    </message>
    <message>
        <source>Restore Interrupted</source>
        <translation>還原中斷</translation>
    </message>
    <message>
        <source>There is no practice database in &quot;%1&quot;, but a restore of the practice was cut short and left these complete practice folders beside it, newest first:
%2

Nothing has been opened or created. To go on, close the program, move &quot;%1&quot; aside if it is there, and rename the folder of the practice you want to &quot;%3&quot;: the &quot;-restoring-&quot; folder holds the restored practice, the &quot;-before-restore-&quot; folder of the same time the practice as it was before.</source>
        <translation>「%1」中沒有診所資料庫，但上次還原診所資料時中途中斷，在旁邊留下了以下完整的診所資料夾（最新的在前）：
%2

程式沒有開啟或建立任何東西。如要繼續，請關閉程式；如「%1」存在，先把它移到別處，再把你要保留的診所資料夾改名為「%3」：「-restoring-」資料夾是還原後的診所資料，同一時間的「-before-restore-」資料夾是還原前的診所資料。</translation>
    </message>
    <message>
        <source>The practice database &quot;%1&quot; is missing or empty, but the practice folder holds client folders. No new database has been created.</source>
        <translation>診所資料庫「%1」不見了或是空的，但診所資料夾內仍有客戶資料夾。程式沒有建立新的資料庫。</translation>
    </message>
    <message>
        <source>Restore Practice</source>
        <translation>還原診所資料</translation>
    </message>
    <message>
        <source>A restore of the practice was cut short and has now been completed: the restored practice is in &quot;%1&quot;, and the practice from before the restore is kept as &quot;%2&quot;.</source>
        <translation>上次還原診所資料時中途中斷，現已完成：還原後的診所資料在「%1」，還原前的診所資料保留為「%2」。</translation>
    </message>
    <message>
        <source>The practice was restored from a backup in another window. Log in again.</source>
        <translation>診所資料已在另一個視窗從備份還原。請重新登入。</translation>
    </message>
</context>
<context>
    <name>PracticeArchive</name>
    <message>
        <source>an entry without a usable name</source>
        <translation>一個沒有可用名稱的項目</translation>
    </message>
    <message>
        <source>an absolute path</source>
        <translation>一個絕對路徑</translation>
    </message>
    <message>
        <source>a path with a backslash</source>
        <translation>一個含反斜線的路徑</translation>
    </message>
    <message>
        <source>a path that climbs out of the practice folder</source>
        <translation>一個會跳出診所資料夾的路徑</translation>
    </message>
</context>
<context>
    <name>PracticeArchiveReader</name>
    <message>
        <source>it holds a link, &quot;%1&quot;</source>
        <translation>它含有連結「%1」</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is neither a file nor a folder</source>
        <translation>它含有「%1」，既不是檔案也不是資料夾</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>no temporary folder can be made: %1</source>
        <translation>無法建立暫存資料夾：%1</translation>
    </message>
    <message>
        <source>it is not a zip archive, or it is damaged (%1)</source>
        <translation>它不是 zip 壓縮檔，或已損壞（%1）</translation>
    </message>
    <message>
        <source>it holds %1, &quot;%2&quot;</source>
        <translation>它含有%1「%2」</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice</source>
        <translation>它含有兩個「%1」</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>它已損壞（%1）</translation>
    </message>
    <message>
        <source>it was not made by this program</source>
        <translation>它不是由本程式建立的</translation>
    </message>
    <message>
        <source>it was made by another program</source>
        <translation>它是由其他程式建立的</translation>
    </message>
    <message>
        <source>it was made by a newer version of this program</source>
        <translation>它是由本程式較新的版本建立的</translation>
    </message>
    <message>
        <source>it holds no practice database &quot;data.db&quot;; it was not made by this program</source>
        <translation>它沒有診所資料庫「data.db」，不是由本程式建立的</translation>
    </message>
    <message>
        <source>its practice database is damaged (%1)</source>
        <translation>它的診所資料庫已損壞（%1）</translation>
    </message>
    <message>
        <source>the archive was not checked</source>
        <translation>備份檔尚未檢查</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>資料夾「%1」不存在</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>無法建立資料夾「%1」</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>無法寫入「%1」：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in it unpacks to more bytes than the archive declares for it</source>
        <translation>其中的「%1」解壓後比備份檔所載的大小更大</translation>
    </message>
    <message>
        <source>The archive&apos;s practice database is not one this program wrote.</source>
        <translation>備份檔中的診所資料庫不是由本程式寫入的。</translation>
    </message>
    <message>
        <source>its practice database is larger than %1, more than this program ever writes</source>
        <translation>它的診所資料庫大於 %1，超過本程式會寫入的大小</translation>
    </message>
    <message>
        <source>it does not say how large &quot;%1&quot; is</source>
        <translation>它沒有註明「%1」的大小</translation>
    </message>
</context>
<context>
    <name>PracticeArchiveWriter</name>
    <message>
        <source>unknown error</source>
        <translation>不明錯誤</translation>
    </message>
    <message>
        <source>There is no practice database at &quot;%1&quot;.</source>
        <translation>「%1」沒有診所資料庫。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>資料夾「%1」不存在。</translation>
    </message>
    <message>
        <source>The practice database cannot be copied: %1</source>
        <translation>無法複製診所資料庫：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>無法寫入「%1」：%2</translation>
    </message>
    <message>
        <source>Writing the archive failed: %1</source>
        <translation>寫入備份檔失敗：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>無法讀取「%1」：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed while it was being backed up.</source>
        <translation>「%1」在備份期間被改動了。</translation>
    </message>
</context>
<context>
    <name>PracticeRestore</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>無法建立資料夾「%1」</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written: %2</source>
        <translation>無法寫入資料夾「%1」：%2</translation>
    </message>
    <message>
        <source>the unpacked practice database is damaged (%1)</source>
        <translation>解壓後的診所資料庫已損壞（%1）</translation>
    </message>
    <message>
        <source>there is nothing unpacked to restore</source>
        <translation>沒有已解壓的內容可供還原</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed: %2</source>
        <translation>無法重新命名「%1」：%2</translation>
    </message>
    <message>
        <source>there is not enough free space beside the practice folder: %1 needed, %2 free</source>
        <translation>診所資料夾所在的磁碟空間不足：需要 %1，只剩 %2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; that the archive was being unpacked into has gone</source>
        <translation>正在解壓備份檔的資料夾「%1」已不見了</translation>
    </message>
    <message>
        <source>the disk filled up while unpacking: %1 still needed, %2 free</source>
        <translation>解壓期間磁碟已滿：仍需 %1，只剩 %2</translation>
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
        <translation>admin</translation>
    </message>
    <message>
        <source>Default User</source>
        <translation>預設用戶</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Edit Tools</source>
        <translation>編輯工具</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>縮小字體</translation>
    </message>
    <message>
        <source>A-</source>
        <translation>A-</translation>
    </message>
    <message>
        <source>Reset To Default Font Size</source>
        <translation>回復預設字體大小</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>放大字體</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Reload Document</source>
        <translation>重新載入報告</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Lock / Unlock Document For Editing</source>
        <translation>鎖定／解鎖報告以作編輯</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>復原上一次編輯</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo Last Edit</source>
        <translation>重做上一次編輯</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>儲存報告</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save File As Different Name</source>
        <translation>以另一名稱儲存檔案</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>Delect Document</source>
        <translation>刪除報告</translation>
    </message>
    <message>
        <source>Delect</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Print Tools</source>
        <translation>列印工具</translation>
    </message>
    <message>
        <source>Output PDF File</source>
        <translation>輸出 PDF 檔案</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>列印報告</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation>無法開啟檔案：</translation>
    </message>
    <message>
        <source>The file holds %1 MB, too much to show as a report.</source>
        <translation>檔案有 %1 MB，太大，無法顯示為報告。</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>報告已儲存</translation>
    </message>
    <message>
        <source>Report was saved!</source>
        <translation>報告已儲存！</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>Delete report</source>
        <translation>刪除報告</translation>
    </message>
    <message>
        <source>Do you want to delete report </source>
        <translation>是否刪除報告 </translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>儲存為 PDF</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>無法儲存檔案：</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>無法寫入 PDF 檔案。</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>未選擇檔案</translation>
    </message>
    <message>
        <source>Please select a report!</source>
        <translation>請選擇報告！</translation>
    </message>
    <message>
        <source>the report is nested too deeply to show.</source>
        <translation>報告的層次太深，無法顯示。</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Iridology Analysis</source>
        <translation>虹膜分析</translation>
    </message>
    <message>
        <source>Client : </source>
        <translation>客戶：</translation>
    </message>
    <message>
        <source>Reference : </source>
        <translation>編號：</translation>
    </message>
    <message>
        <source>Gender : </source>
        <translation>性別：</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Age : </source>
        <translation>年齡：</translation>
    </message>
    <message>
        <source>Notice : This is not a medical report! It is for your reference only!</source>
        <translation>注意：這不是醫療報告！僅供參考！</translation>
    </message>
    <message>
        <source>Report Date : </source>
        <translation>報告日期：</translation>
    </message>
    <message>
        <source>The client&apos;s report folder %1 is missing.</source>
        <translation>客戶的報告資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>A report named %1 already exists.</source>
        <translation>已有名為 %1 的報告。</translation>
    </message>
    <message>
        <source>Report not written</source>
        <translation>報告未能寫入</translation>
    </message>
    <message>
        <source>The report could not be written: %1
The findings are kept. Finish the analysis again to write them.</source>
        <translation>無法寫入報告：%1
分析結果已保留。請再次完成分析以寫入報告。</translation>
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
        <translation>選擇介面語言</translation>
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
        <translation>是否刪除用戶「%1」？</translation>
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
        <source>Report language :</source>
        <translation>報告語言：</translation>
    </message>
    <message>
        <source>Select the language reports are written in (from the next report on)</source>
        <translation>選擇撰寫報告所用的語言（由下一份報告起生效）</translation>
    </message>
    <message>
        <source>As the interface</source>
        <translation>與介面相同</translation>
    </message>
    <message>
        <source>Select Logo Image file</source>
        <translation>選擇標誌圖片檔案</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>圖片檔案 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Write the whole practice (database, client folders, photographs, reports) into one zip file</source>
        <translation>把整個診所的資料（資料庫、客戶資料夾、照片、報告）寫入一個 zip 檔案</translation>
    </message>
    <message>
        <source>Back Up Practice</source>
        <translation>備份診所資料</translation>
    </message>
    <message>
        <source>Replace the practice with the one in a backup archive; the current practice folder is kept beside it</source>
        <translation>以備份檔中的診所資料取代現有資料；現有的診所資料夾會保留在旁邊</translation>
    </message>
    <message>
        <source>Restore Practice</source>
        <translation>還原診所資料</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Zip 壓縮檔 (*.zip)</translation>
    </message>
    <message>
        <source>Writing the practice into &quot;%1&quot;…</source>
        <translation>正在把診所資料寫入「%1」…</translation>
    </message>
    <message numerus="yes">
        <source>The practice was backed up to &quot;%1&quot;: %n client(s), %2.</source>
        <translation>
            <numerusform>診所資料已備份到「%1」：%n 位客戶，%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>The practice could not be backed up: %1

No archive was written; the practice is unchanged.</source>
        <translation>未能備份診所資料：%1

沒有寫入任何備份檔，診所資料沒有改變。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: %2.

Nothing was changed.</source>
        <translation>無法還原「%1」：%2。

沒有任何改動。</translation>
    </message>
    <message numerus="yes">
        <source>Restore the practice from the archive of %1 with %n client(s)?

The current practice folder is not deleted: it is kept beside the restored one under a new name. Everyone is logged out.</source>
        <translation>
            <numerusform>要從 %1 的備份檔還原診所資料（%n 位客戶）嗎？

現有的診所資料夾不會被刪除，會以新名稱保留在還原後的資料夾旁邊。所有用戶都會被登出。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpacking &quot;%1&quot;…</source>
        <translation>正在解壓「%1」…</translation>
    </message>
    <message>
        <source>The practice could not be restored: %1.

The current practice is unchanged.</source>
        <translation>未能還原診所資料：%1。

現有的診所資料沒有改變。</translation>
    </message>
    <message numerus="yes">
        <source>The practice was restored from &quot;%1&quot; with %n client(s). The previous practice folder is kept as &quot;%2&quot;. Please log in.</source>
        <translation>
            <numerusform>已從「%1」還原診所資料，共 %n 位客戶。原來的診所資料夾保留為「%2」。請重新登入。</numerusform>
        </translation>
    </message>
    <message>
        <source>The password holds a character that cannot be stored. Please type it again.</source>
        <translation>密碼含有無法儲存的字元，請重新輸入。</translation>
    </message>
    <message>
        <source>The name or the login name holds a character that cannot be stored. Please type it again.</source>
        <translation>姓名或登入名稱含有無法儲存的字元，請重新輸入。</translation>
    </message>
    <message>
        <source>The user could not be created: %1</source>
        <translation>未能新增用戶：%1</translation>
    </message>
    <message>
        <source>The user could not be updated: %1</source>
        <translation>未能更新用戶：%1</translation>
    </message>
    <message>
        <source>The user could not be deleted: %1</source>
        <translation>未能刪除用戶：%1</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; is already in the practice folder</source>
        <translation>診所資料夾中已有名為「%1」的檔案</translation>
    </message>
    <message>
        <source>The logo could not be saved: %1</source>
        <translation>未能儲存標誌：%1</translation>
    </message>
    <message>
        <source>The logo could not be reset: %1</source>
        <translation>未能重設標誌：%1</translation>
    </message>
    <message>
        <source>The practice is being restored in another window. Back it up once the restore has finished.</source>
        <translation>診所資料正在另一個視窗還原。請待還原完成後再備份。</translation>
    </message>
    <message>
        <source>The practice is being backed up or restored in another window. Restore it once that has finished.</source>
        <translation>診所資料正在另一個視窗備份或還原。請待完成後再還原。</translation>
    </message>
    <message>
        <source>the practice folder cannot be locked (%1)</source>
        <translation>無法鎖定診所資料夾（%1）</translation>
    </message>
    <message>
        <source>The language could not be saved: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>未能儲存介面語言：無法寫入設定檔「%1」。</translation>
    </message>
</context>
<context>
    <name>DbManager</name>
    <message>
        <source>The practice database is not open.</source>
        <translation>診所資料庫未開啟。</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be stored.</source>
        <translation>密碼含有無法儲存的字元。</translation>
    </message>
    <message>
        <source>There is not enough memory to protect the password.</source>
        <translation>記憶體不足，無法保護密碼。</translation>
    </message>
    <message>
        <source>A client needs a name or an account.</source>
        <translation>客戶必須有姓名或所屬用戶。</translation>
    </message>
</context>
<context>
    <name>PictureLimit</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 × %3 pixels, more than the %4 megapixels this program shows. Please choose a smaller picture.</source>
        <translation>圖片「%1」有 %2 × %3 像素，超過本程式可顯示的 %4 百萬像素。請選擇較小的圖片。</translation>
    </message>
</context>
</TS>
