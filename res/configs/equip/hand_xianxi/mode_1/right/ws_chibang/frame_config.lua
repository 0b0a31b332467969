local root = {
	plistName = "xianxi/ws_chibang_xianxi_right_1.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_right_1_01.png",
			posX = 175.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_02.png",
			posX = 175.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_03.png",
			posX = 175.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_04.png",
			posX = 175.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_05.png",
			posX = 175.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_1_06.png",
			posX = 336.02,
			posY = 66.03,
			scale = 1.17,
			rotation = -8.00
		}
	}
}
return root