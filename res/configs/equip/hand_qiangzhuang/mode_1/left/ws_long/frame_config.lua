local root = {
	plistName = "xianxi/ws_long_xianxi_left_1.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_left_1_01.png",
			posX = -163.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_1_02.png",
			posX = -163.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_1_03.png",
			posX = -163.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root