local root = {
	plistName = "xianxi/ws_long_xianxi_left_2.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_left_2_01.png",
			posX = -163.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_02.png",
			posX = -163.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_03.png",
			posX = -163.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_04.png",
			posX = -175.37,
			posY = 3.66,
			scale = 0.90,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_left_2_05.png",
			posX = -187.74,
			posY = -1.68,
			scale = 0.92,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_left_2_06.png",
			posX = -200.11,
			posY = -7.02,
			scale = 0.93,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_left_2_07.png",
			posX = -212.48,
			posY = -12.36,
			scale = 0.95,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_left_2_08.png",
			posX = -163.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root