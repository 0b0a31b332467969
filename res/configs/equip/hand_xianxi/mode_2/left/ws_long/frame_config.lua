local root = {
	plistName = "xianxi/ws_long_xianxi_left_2.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_left_2_01.png",
			posX = -166.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_02.png",
			posX = -166.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_03.png",
			posX = -166.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_left_2_04.png",
			posX = -180.46,
			posY = 7.52,
			scale = 1.07,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_left_2_05.png",
			posX = -194.92,
			posY = 1.04,
			scale = 1.09,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_left_2_06.png",
			posX = -209.38,
			posY = -5.44,
			scale = 1.11,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_left_2_07.png",
			posX = -223.84,
			posY = -11.92,
			scale = 1.13,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_left_2_08.png",
			posX = -166.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root