local root = {
	plistName = "xianxi/ws_chibang_xianxi_right_1.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_right_1_01.png",
			posX = 178.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_02.png",
			posX = 178.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_03.png",
			posX = 178.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_04.png",
			posX = 178.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_05.png",
			posX = 178.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_06.png",
			posX = 311.55,
			posY = 52.69,
			scale = 0.96,
			rotation = -8.00
		}
	}
}
return root