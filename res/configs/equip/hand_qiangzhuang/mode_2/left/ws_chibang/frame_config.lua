local root = {
	plistName = "xianxi/ws_chibang_xianxi_left_2.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_left_2_01.png",
			posX = -166.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_02.png",
			posX = -166.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_03.png",
			posX = -166.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_04.png",
			posX = -178.43,
			posY = 6.72,
			scale = 0.90,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_05.png",
			posX = -190.86,
			posY = 1.44,
			scale = 0.92,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_06.png",
			posX = -203.29,
			posY = -3.84,
			scale = 0.93,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_07.png",
			posX = -215.72,
			posY = -9.12,
			scale = 0.95,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_08.png",
			posX = -166.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root