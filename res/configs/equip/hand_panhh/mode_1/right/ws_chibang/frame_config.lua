local root = {
	plistName = "xianxi/ws_chibang_xianxi_right_1.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_right_1_01.png",
			posX = 168.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_02.png",
			posX = 168.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_03.png",
			posX = 168.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_04.png",
			posX = 168.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_05.png",
			posX = 168.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_06.png",
			posX = 321.04,
			posY = 66.49,
			scale = 1.02,
			rotation = 0.00
		}
	}
}
return root