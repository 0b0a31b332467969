local root = {
	plistName = "xianxi/ws_chibang_xianxi_left_1.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_left_1_01.png",
			posX = -176.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_1_02.png",
			posX = -176.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_1_03.png",
			posX = -176.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root