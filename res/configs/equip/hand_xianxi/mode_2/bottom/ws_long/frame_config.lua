local root = {
	plistName = "xianxi/ws_long_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_bottom_2_01.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_02.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_03.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_04.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_05.png",
			posX = 26.34,
			posY = -91.50,
			scale = 1.07,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_06.png",
			posX = 36.68,
			posY = -112.00,
			scale = 1.09,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_07.png",
			posX = 47.02,
			posY = -132.50,
			scale = 1.11,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_08.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root