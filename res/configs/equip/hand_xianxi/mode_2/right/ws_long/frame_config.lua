local root = {
	plistName = "xianxi/ws_long_xianxi_right_2.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_right_2_01.png",
			posX = 178.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_02.png",
			posX = 178.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_03.png",
			posX = 178.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_04.png",
			posX = 178.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_05.png",
			posX = 178.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_06.png",
			posX = 203.78,
			posY = 22.08,
			scale = 1.07,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_right_2_07.png",
			posX = 229.56,
			posY = 30.16,
			scale = 1.09,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_right_2_08.png",
			posX = 255.34,
			posY = 38.24,
			scale = 1.11,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_right_2_09.png",
			posX = 281.12,
			posY = 46.32,
			scale = 1.13,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_right_2_10.png",
			posX = 178.00,
			posY = 14.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root