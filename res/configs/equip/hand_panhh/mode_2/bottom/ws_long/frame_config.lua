local root = {
	plistName = "xianxi/ws_long_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_bottom_2_01.png",
			posX = 9.00,
			posY = -68.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_02.png",
			posX = 9.00,
			posY = -68.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_03.png",
			posX = 9.00,
			posY = -68.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_04.png",
			posX = 9.00,
			posY = -68.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_bottom_2_05.png",
			posX = 18.80,
			posY = -87.48,
			scale = 0.94,
			rotation = 2.12
		},
		{
			frameName = "ws_long_xianxi_bottom_2_06.png",
			posX = 28.60,
			posY = -106.96,
			scale = 0.96,
			rotation = 4.24
		},
		{
			frameName = "ws_long_xianxi_bottom_2_07.png",
			posX = 38.40,
			posY = -126.44,
			scale = 0.98,
			rotation = 6.36
		},
		{
			frameName = "ws_long_xianxi_bottom_2_08.png",
			posX = 9.00,
			posY = -68.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root