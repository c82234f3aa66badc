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
        <source>Unlock Map</source>
        <translation>解锁分区图</translation>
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
        <translation>客户名称</translation>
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
        <translation>你已选择要修改的客户，请使用“更新客户”按钮！</translation>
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
        <translation>你尚未选择客户！</translation>
    </message>
    <message>
        <source>Do you want to delete client </source>
        <translation>是否删除客户 </translation>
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
        <translation>导入图片</translation>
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
        <translation>输入或选择客户名称</translation>
    </message>
    <message>
        <source>Iris Samples</source>
        <translation>虹膜样本</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名称</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>客户名称</translation>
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
        <translation>没有客户虹膜图片</translation>
    </message>
    <message>
        <source>Please select client iris images before comparing!</source>
        <translation>比较前请先选择客户的虹膜图片！</translation>
    </message>
    <message>
        <source>Please select client iris images before analysis!</source>
        <translation>分析前请先选择客户的虹膜图片！</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>删除图片</translation>
    </message>
    <message>
        <source>Do you want to delete image </source>
        <translation>是否删除图片 </translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>You are login as administrator</source>
        <translation>你已登录为系统管理员</translation>
    </message>
    <message>
        <source>You are login as </source>
        <translation>你已登录为 </translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default User</source>
        <translation>默认用户</translation>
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
        <translation>表单</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Select application language</source>
        <translation>选择程序语言</translation>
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
        <translation>你已选择要修改的用户，请使用“更新用户”按钮！</translation>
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
        <translation>你尚未选择用户！</translation>
    </message>
    <message>
        <source>Do you want to delete user </source>
        <translation>是否删除用户 </translation>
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
        <source>Select Logo Image file</source>
        <translation>选择标志图片文件</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>图片文件 (*.jpg *.png)</translation>
    </message>
</context>
</TS>
