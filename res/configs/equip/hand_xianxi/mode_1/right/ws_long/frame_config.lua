local root = {
	plistName = "xianxi/ws_long_xianxi_right_1.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_right_1_01.png",
			posX = 178.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_02.png",
			posX = 178.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_03.png",
			posX = 178.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_04.png",
			posX = 178.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_05.png",
			posX = 178.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_06.png",
			posX = 339.35,
			posY = 62.70,
			scale = 1.17,
			rotation = -8.00
		}
	}
}
return root