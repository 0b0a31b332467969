local root = {
	plistName = "xianxi/ws_chibang_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_bottom_1_01.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_02.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_03.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_04.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_05.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_06.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_07.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_08.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_09.png",
			posX = 50.36,
			posY = -124.61,
			scale = 0.98,
			rotation = -8.00
		}
	}
}
return root