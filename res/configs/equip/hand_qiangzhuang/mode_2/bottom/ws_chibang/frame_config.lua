local root = {
	plistName = "xianxi/ws_chibang_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_bottom_2_01.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_02.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_03.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_04.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_05.png",
			posX = 24.57,
			posY = -90.21,
			scale = 0.90,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_06.png",
			posX = 33.14,
			posY = -107.42,
			scale = 0.92,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_07.png",
			posX = 41.71,
			posY = -124.63,
			scale = 0.93,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_08.png",
			posX = 16.00,
			posY = -73.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root