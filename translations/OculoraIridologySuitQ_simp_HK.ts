<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnalysisIris</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Switch to Right Iris</source>
        <translation>切换到右眼虹膜</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右眼</translation>
    </message>
    <message>
        <source>Switch to Left Iris</source>
        <translation>切换到左眼虹膜</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Set Iris Parameters</source>
        <translation>设定虹膜分区图位置</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设定</translation>
    </message>
    <message>
        <source>Auto Setting Iris Parameters</source>
        <translation>自动设定虹膜分区图位置</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Start Iris Analysis and Generate Report</source>
        <translation>开始虹膜分析并生成报告</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>开始分析</translation>
    </message>
    <message>
        <source>Previous Color</source>
        <translation>上一个颜色</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation>金黄色</translation>
    </message>
    <message>
        <source>Next Color</source>
        <translation>下一个颜色</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Perious Pattern</source>
        <translation>上一个征象类型</translation>
    </message>
    <message>
        <source>Lacuna / Crypts</source>
        <translation>空洞 / 隐窝</translation>
    </message>
    <message>
        <source>Next Pattern</source>
        <translation>下一个征象类型</translation>
    </message>
    <message>
        <source>Show Hide Organ Image</source>
        <translation>显示或隐藏器官图</translation>
    </message>
    <message>
        <source>Show Organ</source>
        <translation>显示器官</translation>
    </message>
    <message>
        <source>Show Hide Iris Ring Map</source>
        <translation>显示或隐藏虹膜分区图</translation>
    </message>
    <message>
        <source>Show Map</source>
        <translation>显示分区图</translation>
    </message>
    <message>
        <source>Lock Unlock Iris Ring</source>
        <translation>锁定或解锁虹膜分区图</translation>
    </message>
    <message>
        <source>Lock Map</source>
        <translation>锁定分区图</translation>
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
        <translation>逆时针</translation>
    </message>
    <message>
        <source>Rotate Iris map</source>
        <translation>旋转虹膜分区图</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Add this to report?</source>
        <translation>您要把这项加入报告吗？</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Delta Angle ( %1 )</source>
        <translation>旋转角度 ( %1 )</translation>
    </message>
    <message>
        <source>Cancel set</source>
        <translation>取消设定</translation>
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
        <translation>您要取消分析吗？</translation>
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
        <translation>小凹 / 放射沟</translation>
    </message>
    <message>
        <source>Hide Organ</source>
        <translation>隐藏器官</translation>
    </message>
    <message>
        <source>Hide Map</source>
        <translation>隐藏分区图</translation>
    </message>
    <message>
        <source>Auto: right %1, left %2</source>
        <translation>自动：右眼 %1，左眼 %2</translation>
    </message>
    <message>
        <source>Auto: right %1</source>
        <translation>自动：右眼 %1</translation>
    </message>
    <message>
        <source>Auto: left %1</source>
        <translation>自动：左眼 %1</translation>
    </message>
    <message>
        <source>Auto could not place the chart on the right eye: place it with Set.</source>
        <translation>自动未能放置右眼的分区图：请用「设定」放置。</translation>
    </message>
    <message>
        <source>Auto could not place the chart on the left eye: place it with Set.</source>
        <translation>自动未能放置左眼的分区图：请用「设定」放置。</translation>
    </message>
    <message>
        <source>Unlock Map</source>
        <translation>解锁分区图</translation>
    </message>
</context>
<context>
    <name>CameraImage</name>
    <message>
        <source>There is no picture from the camera yet.</source>
        <translation>相机尚无画面。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
</context>
<context>
    <name>CaptureView</name>
    <message>
        <source>Capture</source>
        <translation>拍摄</translation>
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
        <translation>拍摄画面</translation>
    </message>
    <message>
        <source>Capture Image</source>
        <translation>拍摄照片</translation>
    </message>
    <message>
        <source>Hide Capture</source>
        <translation>隐藏拍摄画面</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Click to capture</source>
        <translation>点击拍摄</translation>
    </message>
</context>
<context>
    <name>ClientDialog</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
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
        <translation>拍摄照片</translation>
    </message>
    <message>
        <source>Select Client Photo</source>
        <translation>选择客户照片</translation>
    </message>
    <message>
        <source>Create Client</source>
        <translation>新增客户</translation>
    </message>
    <message>
        <source>Update Client</source>
        <translation>更新客户</translation>
    </message>
    <message>
        <source>Reset Client</source>
        <translation>重置客户</translation>
    </message>
    <message>
        <source>Delete Client</source>
        <translation>删除客户</translation>
    </message>
    <message>
        <source>Select Current Client</source>
        <translation>选为当前客户</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>编号：</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>客户姓名</translation>
    </message>
    <message>
        <source>Gender :</source>
        <translation>性别：</translation>
    </message>
    <message>
        <source>Select Gender</source>
        <translation>选择性别</translation>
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
        <translation>年龄：</translation>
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
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Phone  :</source>
        <translation>电话：</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Mobile  :</source>
        <translation>手机：</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>手机</translation>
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
        <translation>客户电子邮件错误</translation>
    </message>
    <message>
        <source>Client email format error!</source>
        <translation>客户电子邮件格式错误！</translation>
    </message>
    <message>
        <source>Client Reference Error</source>
        <translation>客户编号错误</translation>
    </message>
    <message>
        <source>Client Reference cannot be NULL!</source>
        <translation>客户编号不能为空！</translation>
    </message>
    <message>
        <source>Duplicated Client Reference!</source>
        <translation>客户编号重复！</translation>
    </message>
    <message>
        <source>Client Error</source>
        <translation>客户错误</translation>
    </message>
    <message>
        <source>You have selected a client for modification, please use &quot;Update Client button&quot;!</source>
        <translation>您已选择要修改的客户，请使用“更新客户”按钮！</translation>
    </message>
    <message>
        <source>Client Name Error</source>
        <translation>客户姓名错误</translation>
    </message>
    <message>
        <source>Client name cannot be NULL!</source>
        <translation>客户姓名不能为空！</translation>
    </message>
    <message>
        <source>Update Client Error</source>
        <translation>更新客户错误</translation>
    </message>
    <message>
        <source>Please select a client for modification!</source>
        <translation>请选择要修改的客户！</translation>
    </message>
    <message>
        <source>Delete Client Error</source>
        <translation>删除客户错误</translation>
    </message>
    <message>
        <source>You have not yet selected a client!</source>
        <translation>您尚未选择客户！</translation>
    </message>
    <message>
        <source>Do you want to delete client </source>
        <translation>是否删除客户“%1”？</translation>
    </message>
    <message>
        <source>Take Client Photo</source>
        <translation>拍摄客户照片</translation>
    </message>
    <message>
        <source>Select Logo Image file</source>
        <translation>选择标志图片文件</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>图片文件 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>The client&apos;s details hold a character that cannot be stored. Please type them again.</source>
        <translation>客户资料含有无法保存的字符，请重新输入。</translation>
    </message>
    <message>
        <source>The new client&apos;s folder &quot;%1&quot; already exists: it holds the files of a client of an earlier practice database. The client was not created, so that those files are not given to someone else. Move that folder out of the practice folder, then create the client again.</source>
        <translation>新客户的文件夹“%1”已经存在，里面是旧诊所数据库中某位客户的文件。为免把这些文件交给另一位客户，程序没有新增客户。请先把该文件夹移出诊所文件夹，再新增客户。</translation>
    </message>
    <message>
        <source>The client could not be created: %1</source>
        <translation>未能新增客户：%1</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <source>the photo &quot;%1&quot; could not be copied (%2)</source>
        <translation>无法复制照片“%1”（%2）</translation>
    </message>
    <message>
        <source>The client could not be updated: %1</source>
        <translation>未能更新客户：%1</translation>
    </message>
    <message>
        <source>The client could not be deleted: %1</source>
        <translation>未能删除客户：%1</translation>
    </message>
</context>
<context>
    <name>DailySnapshots</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
</context>
<context>
    <name>DatabaseSnapshot</name>
    <message>
        <source>The database &quot;%1&quot; does not exist.</source>
        <translation>数据库“%1”不存在。</translation>
    </message>
    <message>
        <source>The copy failed its integrity check: %1</source>
        <translation>副本未能通过完整性检查：%1</translation>
    </message>
</context>
<context>
    <name>FileStore</name>
    <message>
        <source>A file of that name already exists.</source>
        <translation>已有同名文件。</translation>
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
        <translation>项目：</translation>
    </message>
    <message>
        <source>Location : </source>
        <translation>区域：</translation>
    </message>
    <message>
        <source>Pattern : </source>
        <translation>征象类型：</translation>
    </message>
    <message>
        <source>Colour : </source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Reading : </source>
        <translation>征象：</translation>
    </message>
    <message>
        <source>Precautions : </source>
        <translation>注意事项：</translation>
    </message>
    <message>
        <source>Health advice : </source>
        <translation>健康建议：</translation>
    </message>
    <message>
        <source>Further advice : </source>
        <translation>其他建议：</translation>
    </message>
    <message>
        <source>An iris reading is not a diagnosis, and an iris sign is not an illness by itself. If you have complaints, or before you change a treatment, see a doctor.</source>
        <translation>虹膜分析并非医学诊断，虹膜征象本身也不代表疾病。如有不适，或在更改任何治疗之前，请咨询医生。</translation>
    </message>
</context>
<context>
    <name>ImportIris</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Select Right Iris</source>
        <translation>选择右眼虹膜</translation>
    </message>
    <message>
        <source>Select Left Iris</source>
        <translation>选择左眼虹膜</translation>
    </message>
    <message>
        <source>Select Iris Image</source>
        <translation>选择虹膜照片</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Select Iris Image file</source>
        <translation>选择虹膜图片文件</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>图片文件 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>导入照片</translation>
    </message>
    <message>
        <source>Iris image not exists.</source>
        <translation>虹膜照片不存在。</translation>
    </message>
    <message>
        <source>Import Image Error</source>
        <translation>导入照片错误</translation>
    </message>
    <message>
        <source>File %1 is already existed.</source>
        <translation>文件 %1 已存在。</translation>
    </message>
    <message>
        <source>Import file %1 was failed.</source>
        <translation>导入文件 %1 失败。</translation>
    </message>
    <message>
        <source>File %1 was imported successfully.</source>
        <translation>文件 %1 已成功导入。</translation>
    </message>
</context>
<context>
    <name>IrisCompare</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Iris image for compare</source>
        <translation>作为比较基准的虹膜照片</translation>
    </message>
    <message>
        <source>Iris image used for compare</source>
        <translation>用来比较的虹膜照片</translation>
    </message>
    <message>
        <source>Switch to right  iris list</source>
        <translation>切换到右眼虹膜照片列表</translation>
    </message>
    <message>
        <source>Switch to left iris list</source>
        <translation>切换到左眼虹膜照片列表</translation>
    </message>
    <message>
        <source>Iris list</source>
        <translation>虹膜照片列表</translation>
    </message>
    <message>
        <source>No Client Iris Image</source>
        <translation>没有客户虹膜图片</translation>
    </message>
    <message>
        <source>Please select a iris image for comparing!</source>
        <translation>请先选择一张虹膜照片进行比较！</translation>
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
        <translation>点击拍摄右眼虹膜照片</translation>
    </message>
    <message>
        <source>Click to take left iris image</source>
        <translation>点击拍摄左眼虹膜照片</translation>
    </message>
    <message>
        <source>Capture Right Iris</source>
        <translation>拍摄右眼虹膜</translation>
    </message>
    <message>
        <source>Capture Left Iris</source>
        <translation>拍摄左眼虹膜</translation>
    </message>
</context>
<context>
    <name>IrisSample</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Iris sample image</source>
        <translation>虹膜参考样本</translation>
    </message>
    <message>
        <source>Client iris image</source>
        <translation>客户虹膜照片</translation>
    </message>
    <message>
        <source>Previous iris image sample</source>
        <translation>上一个参考样本</translation>
    </message>
    <message>
        <source>Next iris image sample</source>
        <translation>下一个参考样本</translation>
    </message>
    <message>
        <source>Sample List</source>
        <translation>参考样本分类</translation>
    </message>
    <message>
        <source>Symptom List</source>
        <translation>征象列表</translation>
    </message>
    <message>
        <source>Symptom Discription</source>
        <translation>征象说明</translation>
    </message>
    <message>
        <source>Switch to right iris</source>
        <translation>切换到右眼</translation>
    </message>
    <message>
        <source>Switch to left iris</source>
        <translation>切换到左眼</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Oculora Iridology Suit</source>
        <translation>Oculora 虹膜分析系统</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Type in or select user name</source>
        <translation>输入或选择用户名称</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>虹膜</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Device :</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Type in user password</source>
        <translation>输入用户密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Clear password</source>
        <translation>清除密码</translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation>导入照片</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>重置设备</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Click to login</source>
        <translation>点击登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Click to logout</source>
        <translation>点击退出登录</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Client :</source>
        <translation>客户：</translation>
    </message>
    <message>
        <source>Type in or select client name</source>
        <translation>输入或选择客户姓名</translation>
    </message>
    <message>
        <source>Iris Samples</source>
        <translation>虹膜参考样本</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名称</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>客户姓名</translation>
    </message>
    <message>
        <source>No Client</source>
        <translation>没有客户</translation>
    </message>
    <message>
        <source>Please select a client first!</source>
        <translation>请先选择客户！</translation>
    </message>
    <message>
        <source>No Client Iris Image</source>
        <translation>没有客户虹膜照片</translation>
    </message>
    <message>
        <source>Please select client iris images before comparing!</source>
        <translation>比较前请先选择客户的虹膜照片！</translation>
    </message>
    <message>
        <source>Please select client iris images before analysis!</source>
        <translation>分析前请先选择客户的虹膜照片！</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>删除照片</translation>
    </message>
    <message>
        <source>Do you want to delete image </source>
        <translation>是否删除照片“%1”？</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>You are login as administrator</source>
        <translation>您已以系统管理员身份登录</translation>
    </message>
    <message>
        <source>You are login as </source>
        <translation>您已以“%1”身份登录</translation>
    </message>
    <message>
        <source>Oculora Camera</source>
        <translation>Oculora 相机</translation>
    </message>
    <message>
        <source>Image Capture Error</source>
        <translation>拍摄照片错误</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>相机错误</translation>
    </message>
    <message>
        <source>The practice database is damaged.</source>
        <translation>诊所数据库已损坏。</translation>
    </message>
    <message>
        <source>The practice database &quot;%1&quot; is damaged (%2). It has not been opened and is left exactly as it is.</source>
        <translation>诊所数据库“%1”已损坏（%2）。程序没有打开它，文件保持原状，未作任何改动。</translation>
    </message>
    <message>
        <source>There is no good snapshot of it in &quot;%1&quot;. Keep the damaged file: it may still be recovered.</source>
        <translation>“%1”中没有它的完好快照。请保留已损坏的文件，它或许仍可修复。</translation>
    </message>
    <message>
        <source>The newest good snapshot is &quot;%1&quot;, taken %2. To go on with it, close the program, move the damaged file somewhere safe and copy the snapshot to &quot;%3&quot;.</source>
        <translation>最新的完好快照是“%1”，创建于 %2。如要改用它，请关闭程序，把已损坏的文件移到安全的地方，再把快照复制为“%3”。</translation>
    </message>
    <message>
        <source>Practice Database Damaged</source>
        <translation>诊所数据库已损坏</translation>
    </message>
    <message>
        <source>Daily Backup</source>
        <translation>每日备份</translation>
    </message>
    <message>
        <source>Today&apos;s snapshot of the practice database could not be written to &quot;%1&quot;: %2

The practice database itself is unchanged. The program tries again in an hour.</source>
        <translation>今日的诊所数据库快照未能写入“%1”：%2

诊所数据库本身没有改变。程序会在一小时后再试。</translation>
    </message>
    <message>
        <source>Restore Interrupted</source>
        <translation>还原中断</translation>
    </message>
    <message>
        <source>There is no practice database in &quot;%1&quot;, but a restore of the practice was cut short and left these complete practice folders beside it, newest first:
%2

Nothing has been opened or created. To go on, close the program, move &quot;%1&quot; aside if it is there, and rename the folder of the practice you want to &quot;%3&quot;: the &quot;-restoring-&quot; folder holds the restored practice, the &quot;-before-restore-&quot; folder of the same time the practice as it was before.</source>
        <translation>“%1”中没有诊所数据库，但上次还原诊所资料时中途中断，在旁边留下了以下完整的诊所文件夹（最新的在前）：
%2

程序没有打开或创建任何东西。如要继续，请关闭程序；如“%1”存在，先把它移到别处，再把您要保留的诊所文件夹重命名为“%3”：“-restoring-”文件夹是还原后的诊所资料，同一时间的“-before-restore-”文件夹是还原前的诊所资料。</translation>
    </message>
    <message>
        <source>The practice database &quot;%1&quot; is missing or empty, but the practice folder holds client folders. No new database has been created.</source>
        <translation>诊所数据库“%1”不见了或是空的，但诊所文件夹内仍有客户文件夹。程序没有创建新的数据库。</translation>
    </message>
    <message>
        <source>Restore Practice</source>
        <translation>还原诊所资料</translation>
    </message>
    <message>
        <source>A restore of the practice was cut short and has now been completed: the restored practice is in &quot;%1&quot;, and the practice from before the restore is kept as &quot;%2&quot;.</source>
        <translation>上次还原诊所资料时中途中断，现已完成：还原后的诊所资料在“%1”，还原前的诊所资料保留为“%2”。</translation>
    </message>
    <message>
        <source>The practice was restored from a backup in another window. Log in again.</source>
        <translation>诊所资料已在另一个窗口从备份还原。请重新登录。</translation>
    </message>
</context>
<context>
    <name>PracticeArchive</name>
    <message>
        <source>an entry without a usable name</source>
        <translation>一个没有可用名称的项目</translation>
    </message>
    <message>
        <source>an absolute path</source>
        <translation>一个绝对路径</translation>
    </message>
    <message>
        <source>a path with a backslash</source>
        <translation>一个含反斜杠的路径</translation>
    </message>
    <message>
        <source>a path that climbs out of the practice folder</source>
        <translation>一个会跳出诊所文件夹的路径</translation>
    </message>
</context>
<context>
    <name>PracticeArchiveReader</name>
    <message>
        <source>it holds a link, &quot;%1&quot;</source>
        <translation>它含有链接“%1”</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is neither a file nor a folder</source>
        <translation>它含有“%1”，既不是文件也不是文件夹</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>no temporary folder can be made: %1</source>
        <translation>无法创建临时文件夹：%1</translation>
    </message>
    <message>
        <source>it is not a zip archive, or it is damaged (%1)</source>
        <translation>它不是 zip 压缩文件，或已损坏（%1）</translation>
    </message>
    <message>
        <source>it holds %1, &quot;%2&quot;</source>
        <translation>它含有%1“%2”</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice</source>
        <translation>它含有两个“%1”</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>它已损坏（%1）</translation>
    </message>
    <message>
        <source>it was not made by this program</source>
        <translation>它不是由本程序创建的</translation>
    </message>
    <message>
        <source>it was made by another program</source>
        <translation>它是由其他程序创建的</translation>
    </message>
    <message>
        <source>it was made by a newer version of this program</source>
        <translation>它是由本程序较新的版本创建的</translation>
    </message>
    <message>
        <source>it holds no practice database &quot;data.db&quot;; it was not made by this program</source>
        <translation>它没有诊所数据库“data.db”，不是由本程序创建的</translation>
    </message>
    <message>
        <source>its practice database is damaged (%1)</source>
        <translation>它的诊所数据库已损坏（%1）</translation>
    </message>
    <message>
        <source>the archive was not checked</source>
        <translation>备份文件尚未检查</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>文件夹“%1”不存在</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in it unpacks to more bytes than the archive declares for it</source>
        <translation>其中的“%1”解压后比备份文件所载的大小更大</translation>
    </message>
    <message>
        <source>The archive&apos;s practice database is not one this program wrote.</source>
        <translation>备份文件中的诊所数据库不是由本程序写入的。</translation>
    </message>
    <message>
        <source>its practice database is larger than %1, more than this program ever writes</source>
        <translation>它的诊所数据库大于 %1，超过本程序会写入的大小</translation>
    </message>
    <message>
        <source>it does not say how large &quot;%1&quot; is</source>
        <translation>它没有注明“%1”的大小</translation>
    </message>
</context>
<context>
    <name>PracticeArchiveWriter</name>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>There is no practice database at &quot;%1&quot;.</source>
        <translation>“%1”没有诊所数据库。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>The practice database cannot be copied: %1</source>
        <translation>无法复制诊所数据库：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Writing the archive failed: %1</source>
        <translation>写入备份文件失败：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed while it was being backed up.</source>
        <translation>“%1”在备份期间被改动了。</translation>
    </message>
</context>
<context>
    <name>PracticeRestore</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written: %2</source>
        <translation>无法写入文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>the unpacked practice database is damaged (%1)</source>
        <translation>解压后的诊所数据库已损坏（%1）</translation>
    </message>
    <message>
        <source>there is nothing unpacked to restore</source>
        <translation>没有已解压的内容可供还原</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed: %2</source>
        <translation>无法重命名“%1”：%2</translation>
    </message>
    <message>
        <source>there is not enough free space beside the practice folder: %1 needed, %2 free</source>
        <translation>诊所文件夹所在的磁盘空间不足：需要 %1，只剩 %2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; that the archive was being unpacked into has gone</source>
        <translation>正在解压备份文件的文件夹“%1”已不见了</translation>
    </message>
    <message>
        <source>the disk filled up while unpacking: %1 still needed, %2 free</source>
        <translation>解压期间磁盘已满：仍需 %1，只剩 %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Administrator</source>
        <translation>系统管理员</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Default User</source>
        <translation>默认用户</translation>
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
        <translation>表单</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Edit Tools</source>
        <translation>编辑工具</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>缩小字体</translation>
    </message>
    <message>
        <source>A-</source>
        <translation>A-</translation>
    </message>
    <message>
        <source>Reset To Default Font Size</source>
        <translation>恢复默认字体大小</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>放大字体</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Reload Document</source>
        <translation>重新载入报告</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新载入</translation>
    </message>
    <message>
        <source>Lock / Unlock Document For Editing</source>
        <translation>锁定／解锁报告以便编辑</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>撤销上一次编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo Last Edit</source>
        <translation>重做上一次编辑</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>保存报告</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save File As Different Name</source>
        <translation>以其他名称保存文件</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Delect Document</source>
        <translation>删除报告</translation>
    </message>
    <message>
        <source>Delect</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Print Tools</source>
        <translation>打印工具</translation>
    </message>
    <message>
        <source>Output PDF File</source>
        <translation>输出 PDF 文件</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>打印报告</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation>无法打开文件：</translation>
    </message>
    <message>
        <source>The file holds %1 MB, too much to show as a report.</source>
        <translation>文件有 %1 MB，太大，无法显示为报告。</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>报告已保存</translation>
    </message>
    <message>
        <source>Report was saved!</source>
        <translation>报告已保存！</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Delete report</source>
        <translation>删除报告</translation>
    </message>
    <message>
        <source>Do you want to delete report </source>
        <translation>您是否要删除报告 </translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>保存为 PDF</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>无法保存文件：</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>无法写入 PDF 文件。</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>Please select a report!</source>
        <translation>请选择报告！</translation>
    </message>
    <message>
        <source>the report is nested too deeply to show.</source>
        <translation>报告的层次太深，无法显示。</translation>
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
        <translation>客户：</translation>
    </message>
    <message>
        <source>Reference : </source>
        <translation>编号：</translation>
    </message>
    <message>
        <source>Gender : </source>
        <translation>性别：</translation>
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
        <translation>年龄：</translation>
    </message>
    <message>
        <source>Notice : This is not a medical report! It is for your reference only!</source>
        <translation>注意：这不是医疗报告！仅供您参考！</translation>
    </message>
    <message>
        <source>Report Date : </source>
        <translation>报告日期：</translation>
    </message>
    <message>
        <source>The client&apos;s report folder %1 is missing.</source>
        <translation>客户的报告文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>A report named %1 already exists.</source>
        <translation>已有名为 %1 的报告。</translation>
    </message>
    <message>
        <source>Report not written</source>
        <translation>报告未能写入</translation>
    </message>
    <message>
        <source>The report could not be written: %1
The findings are kept. Finish the analysis again to write them.</source>
        <translation>无法写入报告：%1
分析结果已保留。请您再次完成分析以写入报告。</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Select application language</source>
        <translation>选择界面语言</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名称</translation>
    </message>
    <message>
        <source>Clear user name</source>
        <translation>清除用户名称</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Login name :</source>
        <translation>登录名：</translation>
    </message>
    <message>
        <source>User Login Name</source>
        <translation>用户登录名</translation>
    </message>
    <message>
        <source>Clear user login name</source>
        <translation>清除用户登录名</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Clear password</source>
        <translation>清除密码</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Clear confirm password</source>
        <translation>清除确认密码</translation>
    </message>
    <message>
        <source>Create User</source>
        <translation>新增用户</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>更新用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Reset User</source>
        <translation>重置用户</translation>
    </message>
    <message>
        <source>Select Logo</source>
        <translation>选择标志</translation>
    </message>
    <message>
        <source>Confirm Logo</source>
        <translation>确认标志</translation>
    </message>
    <message>
        <source>Reset Logo</source>
        <translation>重置标志</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Password cannot be less than 6 charactors!</source>
        <translation>密码不能少于 6 个字符！</translation>
    </message>
    <message>
        <source>Password cannot be NULL!</source>
        <translation>密码不能为空！</translation>
    </message>
    <message>
        <source>Passwords were not consistent!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Add User Error</source>
        <translation>新增用户错误</translation>
    </message>
    <message>
        <source>You have selected a user for modification, please use &quot;Update User button&quot;!</source>
        <translation>您已选择要修改的用户，请使用“更新用户”按钮！</translation>
    </message>
    <message>
        <source>Login Name Error</source>
        <translation>登录名错误</translation>
    </message>
    <message>
        <source>Login name cannot be NULL!</source>
        <translation>登录名不能为空！</translation>
    </message>
    <message>
        <source>Login name exist, please select a new one!</source>
        <translation>登录名已存在，请另选一个！</translation>
    </message>
    <message>
        <source>Update User Error</source>
        <translation>更新用户错误</translation>
    </message>
    <message>
        <source>Please select a user for modification!</source>
        <translation>请选择要修改的用户！</translation>
    </message>
    <message>
        <source>Login name Error</source>
        <translation>登录名错误</translation>
    </message>
    <message>
        <source>Delete User Error</source>
        <translation>删除用户错误</translation>
    </message>
    <message>
        <source>You cannot delete administrator!</source>
        <translation>不能删除系统管理员！</translation>
    </message>
    <message>
        <source>You have not yet selected user!</source>
        <translation>您尚未选择用户！</translation>
    </message>
    <message>
        <source>Do you want to delete user </source>
        <translation>是否删除用户“%1”？</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Please reload the app to activate the language change!</source>
        <translation>请重新启动程序以应用语言更改！</translation>
    </message>
    <message>
        <source>Report language :</source>
        <translation>报告语言：</translation>
    </message>
    <message>
        <source>Select the language reports are written in (from the next report on)</source>
        <translation>选择撰写报告所用的语言（从下一份报告起生效）</translation>
    </message>
    <message>
        <source>As the interface</source>
        <translation>与界面相同</translation>
    </message>
    <message>
        <source>Select Logo Image file</source>
        <translation>选择标志图片文件</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>图片文件 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Write the whole practice (database, client folders, photographs, reports) into one zip file</source>
        <translation>把整个诊所的资料（数据库、客户文件夹、照片、报告）写入一个 zip 文件</translation>
    </message>
    <message>
        <source>Back Up Practice</source>
        <translation>备份诊所资料</translation>
    </message>
    <message>
        <source>Replace the practice with the one in a backup archive; the current practice folder is kept beside it</source>
        <translation>以备份文件中的诊所资料取代现有资料；现有的诊所文件夹会保留在旁边</translation>
    </message>
    <message>
        <source>Restore Practice</source>
        <translation>还原诊所资料</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Zip 压缩文件 (*.zip)</translation>
    </message>
    <message>
        <source>Writing the practice into &quot;%1&quot;…</source>
        <translation>正在把诊所资料写入“%1”…</translation>
    </message>
    <message numerus="yes">
        <source>The practice was backed up to &quot;%1&quot;: %n client(s), %2.</source>
        <translation>
            <numerusform>诊所资料已备份到“%1”：%n 位客户，%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>The practice could not be backed up: %1

No archive was written; the practice is unchanged.</source>
        <translation>未能备份诊所资料：%1

没有写入任何备份文件，诊所资料没有改变。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: %2.

Nothing was changed.</source>
        <translation>无法还原“%1”：%2。

没有任何改动。</translation>
    </message>
    <message numerus="yes">
        <source>Restore the practice from the archive of %1 with %n client(s)?

The current practice folder is not deleted: it is kept beside the restored one under a new name. Everyone is logged out.</source>
        <translation>
            <numerusform>要从 %1 的备份文件还原诊所资料（%n 位客户）吗？

现有的诊所文件夹不会被删除，会以新名称保留在还原后的文件夹旁边。所有用户都会退出登录。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpacking &quot;%1&quot;…</source>
        <translation>正在解压“%1”…</translation>
    </message>
    <message>
        <source>The practice could not be restored: %1.

The current practice is unchanged.</source>
        <translation>未能还原诊所资料：%1。

现有的诊所资料没有改变。</translation>
    </message>
    <message numerus="yes">
        <source>The practice was restored from &quot;%1&quot; with %n client(s). The previous practice folder is kept as &quot;%2&quot;. Please log in.</source>
        <translation>
            <numerusform>已从“%1”还原诊所资料，共 %n 位客户。原来的诊所文件夹保留为“%2”。请重新登录。</numerusform>
        </translation>
    </message>
    <message>
        <source>The password holds a character that cannot be stored. Please type it again.</source>
        <translation>密码含有无法保存的字符，请重新输入。</translation>
    </message>
    <message>
        <source>The name or the login name holds a character that cannot be stored. Please type it again.</source>
        <translation>姓名或登录名含有无法保存的字符，请重新输入。</translation>
    </message>
    <message>
        <source>The user could not be created: %1</source>
        <translation>未能新增用户：%1</translation>
    </message>
    <message>
        <source>The user could not be updated: %1</source>
        <translation>未能更新用户：%1</translation>
    </message>
    <message>
        <source>The user could not be deleted: %1</source>
        <translation>未能删除用户：%1</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; is already in the practice folder</source>
        <translation>诊所文件夹中已有名为“%1”的文件</translation>
    </message>
    <message>
        <source>The logo could not be saved: %1</source>
        <translation>未能保存标志：%1</translation>
    </message>
    <message>
        <source>The logo could not be reset: %1</source>
        <translation>未能重置标志：%1</translation>
    </message>
    <message>
        <source>The practice is being restored in another window. Back it up once the restore has finished.</source>
        <translation>诊所资料正在另一个窗口还原。请待还原完成后再备份。</translation>
    </message>
    <message>
        <source>The practice is being backed up or restored in another window. Restore it once that has finished.</source>
        <translation>诊所资料正在另一个窗口备份或还原。请待完成后再还原。</translation>
    </message>
    <message>
        <source>the practice folder cannot be locked (%1)</source>
        <translation>无法锁定诊所文件夹（%1）</translation>
    </message>
    <message>
        <source>The language could not be saved: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>未能保存界面语言：无法写入设置文件“%1”。</translation>
    </message>
</context>
<context>
    <name>DbManager</name>
    <message>
        <source>The practice database is not open.</source>
        <translation>诊所数据库未打开。</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be stored.</source>
        <translation>密码含有无法保存的字符。</translation>
    </message>
    <message>
        <source>There is not enough memory to protect the password.</source>
        <translation>内存不足，无法保护密码。</translation>
    </message>
    <message>
        <source>A client needs a name or an account.</source>
        <translation>客户必须有姓名或所属用户。</translation>
    </message>
</context>
<context>
    <name>PictureLimit</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 × %3 pixels, more than the %4 megapixels this program shows. Please choose a smaller picture.</source>
        <translation>图片“%1”有 %2 × %3 像素，超过本程序可显示的 %4 百万像素。请选择较小的图片。</translation>
    </message>
</context>
</TS>
