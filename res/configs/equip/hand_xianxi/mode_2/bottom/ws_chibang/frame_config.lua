local root = {
	plistName = "xianxi/ws_chibang_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_bottom_2_01.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_02.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_03.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_04.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_05.png",
			posX = 23.28,
			posY = -88.44,
			scale = 1.07,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_06.png",
			posX = 33.56,
			posY = -108.88,
			scale = 1.09,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_07.png",
			posX = 43.84,
			posY = -129.32,
			scale = 1.11,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_08.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root