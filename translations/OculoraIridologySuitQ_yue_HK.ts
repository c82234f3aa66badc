<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation type="unfinished"></translation>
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
        <source>its database is not a practice database of this program</source>
        <translation>它的資料庫不是本程式的診所資料庫</translation>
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
</context>
</TS>
