local root = {
	plistName = "xianxi/ws_long_xianxi_left_2.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_left_2_01.png",
			posX = -173.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_02.png",
			posX = -173.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_03.png",
			posX = -173.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_04.png",
			posX = -186.80,
			posY = 10.88,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_05.png",
			posX = -200.60,
			posY = 4.76,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_06.png",
			posX = -214.40,
			posY = -1.36,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_07.png",
			posX = -228.20,
			posY = -7.48,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_08.png",
			posX = -173.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root