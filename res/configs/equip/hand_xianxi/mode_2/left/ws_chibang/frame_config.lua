local root = {
	plistName = "xianxi/ws_chibang_xianxi_left_2.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_left_2_01.png",
			posX = -169.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_02.png",
			posX = -169.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_03.png",
			posX = -169.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_04.png",
			posX = -183.52,
			posY = 10.58,
			scale = 1.07,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_05.png",
			posX = -198.04,
			posY = 4.16,
			scale = 1.09,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_06.png",
			posX = -212.56,
			posY = -2.26,
			scale = 1.11,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_07.png",
			posX = -227.08,
			posY = -8.68,
			scale = 1.13,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_08.png",
			posX = -169.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root