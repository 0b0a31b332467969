local root = {
	plistName = "xianxi/ws_long_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_bottom_1_01.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_1_02.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_1_03.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_1_04.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_1_05.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_1_06.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_1_07.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_1_08.png",
			posX = 16.00,
			posY = -71.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_1_09.png",
			posX = 57.74,
			posY = -133.37,
			scale = 1.19,
			rotation = -8.00
		}
	}
}
return root