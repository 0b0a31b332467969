local root = {
	plistName = "xianxi/ws_long_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_bottom_2_01.png",
			posX = 19.00,
			posY = -76.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_02.png",
			posX = 19.00,
			posY = -76.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_03.png",
			posX = 19.00,
			posY = -76.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_04.png",
			posX = 19.00,
			posY = -76.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_05.png",
			posX = 27.63,
			posY = -93.27,
			scale = 0.90,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_06.png",
			posX = 36.26,
			posY = -110.54,
			scale = 0.92,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_07.png",
			posX = 44.89,
			posY = -127.81,
			scale = 0.93,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_08.png",
			posX = 19.00,
			posY = -76.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root